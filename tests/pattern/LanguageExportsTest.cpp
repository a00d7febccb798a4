/*
 * Compares exported files between interface languages in two ways. The first runs the real
 * executable once per language and format, and masks or skips what depends on the time of writing.
 * The second calls the export functions in this process under a fixed clock, before and after the
 * English catalogue is installed, and so needs no masking. Both start from the same computed lobe
 * saved to a file.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>

#include <cmath>
#include <map>
#include <string>

#include "pattern/batch/BatchVerbs.h"
#include "pattern/batch/TextExport.h"
#include "pattern/document/CVexDoc.h"
#include "pattern/shell/CShellApp.h"
#include "shared/core/Clock.h"
#include "tests/support/EnglishInterface.h"
#include "tests/support/TestPaths.h"

// The program's exports and drawings, written through the executable as a user would, are the
// same bytes whatever the language of the windows (the drawing's time aside; the drawing module
// is checked under the English catalogue at a fixed clock below).

namespace {

QString WriteLobe(const QString& path) {
    goniax::CShellApp scratch;
    auto doc = goniax::CVexDoc::Create(scratch);
    // One row per degree from -45 to 45: row 45 holds the peak of 100, and both ends hold 100 *
    // cos^6(45°) = 12.5.
    for (int r = 0; r < 91; ++r) {
        const double a = r - 45.0;
        doc->Cell(r, 0) = static_cast<float>(a);
        doc->Cell(r, 1) = static_cast<float>(100 * std::pow(std::cos(a * M_PI / 180), 6));
    }
    doc->m_rowCount = 91;
    doc->m_acquiredMask = 1;
    doc->m_shownMask = 1;
    EXPECT_TRUE(doc->OnSaveDocument(path.toStdString()).ok);
    return path;
}

// Returns the exit code, or -1 when the program did not start, did not finish within a minute or
// crashed. err is filled only when the program finished.
int RunProgram(const QString& program, const QStringList& args, const QString& language,
               QString* err) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LANGUAGE", language);
    // Lets the program run where there is no display.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, args);
    if (!process.waitForFinished(60000)) return -1;
    *err = QString::fromUtf8(process.readAllStandardError());
    // An exit code means something only after a normal exit, so a crash is reported as -1 too.
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// The footer's "vendredi, 18 décembre 2026 - 23:33:04" of a drawing, written when it is drawn.
QByteArray WithoutDrawingTime(QByteArray bytes) {
    // Excluding the angle brackets keeps the match inside one text element of the SVG, so the
    // markup around the date stays in the comparison.
    static const QRegularExpression time(QStringLiteral("[^<>]* \\d{4} - \\d\\d:\\d\\d:\\d\\d"));
    return QString::fromUtf8(bytes).replace(time, QStringLiteral("DATE")).toUtf8();
}

// A workbook's members but its properties, which carry the time of writing.
std::map<QString, QByteArray> WorkbookMembers(const QString& path) {
    std::map<QString, QByteArray> members;
    QProcess list;
    // -Z1 lists the member names alone, one per line.
    list.start("unzip", {"-Z1", path});
    // An empty map tells the caller of the failure, as it then misses the sheet it requires.
    if (!list.waitForFinished(30000)) return members;
    for (const QString& name : QString::fromUtf8(list.readAllStandardOutput()).split('\n')) {
        if (name.isEmpty() || name == "docProps/core.xml") continue;
        QProcess member;
        member.start("unzip", {"-p", path, name});
        // A member that cannot be read in time is left out, which makes the maps differ instead of
        // comparing partial content.
        if (member.waitForFinished(30000)) members[name] = member.readAllStandardOutput();
    }
    return members;
}

TEST(LanguageExports, AreTheSameBytesInEveryLanguage) {
    const QString dir = QString::fromStdString(labtest::TempDir());
    const QString in = WriteLobe(dir + "/lobe.dia");
    struct Language {
        const char* name;
        QStringList options;
        // Set against the option where there is one: --lang en runs with LANGUAGE=fr and --lang fr
        // with LANGUAGE=en, so the option has to win. The middle case has no option and relies on
        // the variable alone.
        QString variable;  // LANGUAGE
    } languages[] = {{"en", {"--lang", "en"}, "fr"},
                     {"environment", {}, "en_GB:fr"},
                     {"fr", {"--lang", "fr"}, "en"}};
    struct Verb {
        const char* verb;
        const char* suffix;
    } verbs[] = {{"--export-txt", "txt"}, {"--export-xlsx", "xlsx"}, {"--render", "svg"}};
    for (const Verb& v : verbs) {
        SCOPED_TRACE(v.suffix);
        // Reset for each format: the first language's output becomes the reference for the other
        // two.
        QByteArray firstBytes;
        std::map<QString, QByteArray> firstMembers;
        for (const Language& language : languages) {
            // One name in a folder per language: a drawing holds its file's name.
            const QString folder = dir + "/" + language.name;
            QDir().mkpath(folder);
            const QString out = folder + "/out." + v.suffix;
            QString err;
            ASSERT_EQ(RunProgram(QStringLiteral(GONIAX_EXECUTABLE),
                                 language.options + QStringList{v.verb, in, out}, language.variable,
                                 &err),
                      0)
                << language.name << ": " << err.toStdString();
            // A workbook is a zip archive, which also records times, so its members are compared
            // instead of the file's bytes.
            if (QString::fromUtf8(v.suffix) == "xlsx") {
                const auto members = WorkbookMembers(out);
                ASSERT_TRUE(members.count("xl/worksheets/sheet1.xml")) << language.name;
                // Empty only for the first language, since the sheet required just above
                // guarantees at least one member.
                if (firstMembers.empty())
                    firstMembers = members;
                else
                    EXPECT_EQ(members, firstMembers) << language.name << " differs from en";
                continue;
            }
            QFile file(out);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << language.name;
            const QByteArray bytes = WithoutDrawingTime(file.readAll());
            // An empty output would be taken for a missing reference below, and would leave the
            // next language uncompared.
            ASSERT_FALSE(bytes.isEmpty()) << language.name;
            if (firstBytes.isEmpty())
                firstBytes = bytes;
            else
                EXPECT_EQ(bytes, firstBytes) << language.name << " differs from en";
        }
    }
}

// Gives an empty array when the file cannot be opened; the test using it rejects empty outputs.
QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The text export and the drawings of a document, named by suffix; missing where one failed.
std::map<QString, QByteArray> Outputs(const QString& in, const QString& dir) {
    std::map<QString, QByteArray> outputs;
    goniax::CShellApp app;
    lab::FileResult result;
    // The document is opened from the file for the text export, while RunRender is given the path
    // and loads it for itself.
    const auto doc = goniax::CVexDoc::OpenDocument(app, in.toStdString(), &result);
    if (doc && goniax::WriteTextExport(*doc, (dir + "/out.txt").toStdString()).ok)
        outputs["txt"] = Bytes(dir + "/out.txt");
    for (const char* suffix : {"png", "svg"}) {
        const QString out = dir + "/out." + suffix;
        if (goniax::RunRender({in, out}) == 0) outputs[suffix] = Bytes(out);
    }
    return outputs;
}

// Under the English catalogue, at the same clock, the very bytes written without it.
TEST(LanguageExports, AreTheFrenchBytesUnderTheEnglishCatalogue) {
    // The drawings carry the time, so both rounds need the same instant for their bytes to be
    // equal.
    lab::ManualClock clock;
    lab::ScopedClock scope{clock};
    const QString dir = QString::fromStdString(labtest::TempDir());
    const QString in = WriteLobe(dir + "/lobe.dia");
    // Has to come before the English interface is created, which then stays active to the end of
    // the test.
    const auto french = Outputs(in, dir);
    ASSERT_EQ(french.size(), 3u);
    labtest::EnglishInterface english;
    ASSERT_TRUE(english.Active());
    // Same folder and names as before, since a drawing holds its file's name. The files are
    // overwritten, but the French bytes are already in memory.
    const auto inEnglish = Outputs(in, dir);
    for (const auto& [suffix, bytes] : french) {
        SCOPED_TRACE(suffix.toStdString());
        ASSERT_FALSE(bytes.isEmpty());
        // count comes first because at throws on a missing key, which would hide which output is
        // lacking.
        EXPECT_TRUE(inEnglish.count(suffix) && inEnglish.at(suffix) == bytes);
    }
}

}  // namespace
