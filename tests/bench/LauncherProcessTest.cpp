#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>

#include <string>

#include "bench/document/CVexDoc.h"
#include "bench/shell/CVexApp.h"
#include "tests/support/TestPaths.h"

// The real executable, started as a user would: which libraries each verb loads, its output
// and its exit status.

namespace {

struct Outcome {
    int status = -1;
    QString out, err, loaded;  // loaded: the dynamic loader's list of the files it opened
};

Outcome Start(const QStringList& args, const std::string& dir, const QString& language = "fr") {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LANGUAGE", language);
    // A platform that does not exist and no display: any verb that built a GUI application
    // would abort.
    env.insert("QT_QPA_PLATFORM", "no-such-platform");
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    const QString trace = QString::fromStdString(dir + "/loader");
    env.insert("LD_DEBUG", "files");
    env.insert("LD_DEBUG_OUTPUT", trace);
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(VEX_EXECUTABLE), args);
    Outcome run;
    if (!process.waitForStarted(60000)) return run;
    const qint64 pid = process.processId();  // gone once the process has finished
    if (!process.waitForFinished(60000)) return run;
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    QFile log(trace + "." + QString::number(pid));
    if (log.open(QIODevice::ReadOnly)) run.loaded = QString::fromUtf8(log.readAll());
    log.remove();
    return run;
}

// Qt may print its own notices (a missing runtime folder) before the program's message.
bool HasLineStarting(const QString& text, const QString& start) {
    for (const QString& line : text.split(QLatin1Char('\n')))
        if (line.startsWith(start)) return true;
    return false;
}

std::string SaveDocument(const std::string& dir) {
    vex::CVexApp app;
    auto doc = vex::CVexDoc::NewDocument(app);
    for (int r = 0; r < 20; ++r) {
        doc->Cell(r, 0) = 5.0f * r;
        doc->Cell(r, 1) = 1.1f;
        doc->Cell(r, 2) = 0.2f * r;
    }
    const std::string path = dir + "/launch.ban";
    EXPECT_TRUE(doc->OnSaveDocument(path).ok);
    return path;
}

TEST(Launcher, FileVerbsAnswerWithoutLoadingQt) {
    const std::string dir = labtest::TempDir();
    const QString in = QString::fromStdString(SaveDocument(dir));
    const QString txt = QString::fromStdString(dir + "/launch.txt");
    struct Case {
        QStringList args;
        int status;
        QString out, err;  // expected start of standard output / of a line of standard error
    } cases[] = {
        {{"--version"}, 0, QStringLiteral("vex " LAB_VERSION "\n"), ""},
        {{"--help"}, 0, "Usage: vex [--simulate]", ""},
        {{"--export-txt", in, txt}, 0, "", ""},
        {{"--export-txt", in}, 2, "", "Usage: vex --export-txt ENTREE.ban SORTIE.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const Outcome run = Start(c.args, dir);
        EXPECT_EQ(run.status, c.status) << run.err.toStdString();
        EXPECT_TRUE(run.out.startsWith(c.out) || c.out.isEmpty()) << run.out.toStdString();
        if (c.err.isEmpty())
            EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
        else
            EXPECT_TRUE(HasLineStarting(run.err, c.err)) << run.err.toStdString();
        ASSERT_TRUE(run.loaded.contains("libc.so")) << "no loader trace";
        EXPECT_FALSE(run.loaded.contains("libQt6")) << run.loaded.toStdString();
    }
    QFile exported(txt);
    ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
    EXPECT_TRUE(exported.readAll().startsWith("LOGICIEL BANC DE TEST LASER\r\n"));
}

// Without a display the window module would abort inside Qt; the launcher refuses a wrong
// command line first, and never takes a dash word for a document.
TEST(Launcher, RefusesUnknownOptionsBeforeQtStarts) {
    const std::string dir = labtest::TempDir();
    struct Case {
        QStringList args;
        QString err;
    } cases[] = {
        {{"--bogus"}, "Option inconnue : --bogus"},
        {{"-h"}, "Option inconnue : -h"},
        {{"--bus", "foo"}, "Option inconnue : --bus foo"},
        {{"--simulate", "mesure.ban", "--bus"}, "Option inconnue : --bus"},
        {{"--lang", "de"}, "Option inconnue : --lang de (attendu : --lang fr ou en)"},
        {{"--lang", "english", "--export-txt", "a.ban", "a.txt"},
         "Option inconnue : --lang english"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const Outcome run = Start(c.args, dir);
        EXPECT_EQ(run.status, 2) << run.err.toStdString();
        EXPECT_TRUE(HasLineStarting(run.err, c.err)) << run.err.toStdString();
        EXPECT_TRUE(HasLineStarting(run.err, "Voir vex --help")) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
        ASSERT_TRUE(run.loaded.contains("libc.so")) << "no loader trace";
        EXPECT_FALSE(run.loaded.contains("libQt6")) << run.loaded.toStdString();
    }
}

TEST(Launcher, HelpListsEveryOptionOnALineOfItsOwn) {
    const Outcome run = Start({"--help"}, labtest::TempDir());
    ASSERT_EQ(run.status, 0);
    for (const char* option :
         {"--simulate ", "--bus sim|direct|device ", "--lang fr|en ", "-- ",
          "--export-txt ENTREE.ban SORTIE.txt ", "--render ENTREE.ban ", "--help ", "--version "}) {
        SCOPED_TRACE(option);
        EXPECT_TRUE(HasLineStarting(run.out, QStringLiteral("  ") + option))
            << run.out.toStdString();
    }
}

TEST(Launcher, RenderDrawsOffscreenWithoutTheWidgets) {
    const std::string dir = labtest::TempDir();
    const QString in = QString::fromStdString(SaveDocument(dir));
    const QString png = QString::fromStdString(dir + "/launch.png");
    const Outcome run = Start({"--render", in, png}, dir);
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.loaded.contains("libQt6Gui")) << run.loaded.toStdString();
    EXPECT_FALSE(run.loaded.contains("libQt6Widgets"));
    EXPECT_FALSE(run.loaded.contains("libQt6PrintSupport"));
    const QImage image(png);
    EXPECT_EQ(image.size(), QSize(800, 601));

    const Outcome bad = Start({"--render", in}, dir);
    EXPECT_EQ(bad.status, 2);
    EXPECT_TRUE(HasLineStarting(bad.err, "Usage: vex --render ENTREE.ban SORTIE.png"))
        << bad.err.toStdString();
}

// The footer's "vendredi, 18 décembre 2026 - 23:33:04" of a drawing.
QByteArray WithoutDrawingTime(QByteArray bytes) {
    static const QRegularExpression time(QStringLiteral("[^<>]* \\d{4} - \\d\\d:\\d\\d:\\d\\d"));
    return QString::fromUtf8(bytes).replace(time, QStringLiteral("DATE")).toUtf8();
}

// Exports and drawings are French whatever the language: the same bytes with --lang en, an
// English interface language and --lang fr (the drawing's date and time, written when it is
// drawn, aside).
TEST(Launcher, VerbsWriteTheSameFilesInEveryLanguage) {
    const std::string dir = labtest::TempDir();
    const QString in = QString::fromStdString(SaveDocument(dir));
    struct Language {
        const char* name;
        QStringList options;
        QString variable;  // LANGUAGE
    } languages[] = {{"en", {"--lang", "en"}, "fr"},
                     {"environment", {}, "en_US:en"},
                     {"fr", {"--lang", "fr"}, "en"}};
    for (const char* suffix : {"txt", "svg"}) {
        SCOPED_TRACE(suffix);
        QByteArray first;
        for (const Language& language : languages) {
            // One name in a folder per language: a drawing holds its file's name.
            const QString folder = QString::fromStdString(dir + "/") + language.name;
            QDir().mkpath(folder);
            const QString out = folder + "/out." + suffix;
            const QString verb = QString::fromUtf8(suffix) == "txt" ? "--export-txt" : "--render";
            const Outcome run =
                Start(language.options + QStringList{verb, in, out}, dir, language.variable);
            ASSERT_EQ(run.status, 0) << language.name << ": " << run.err.toStdString();
            QFile file(out);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << language.name;
            const QByteArray bytes = WithoutDrawingTime(file.readAll());
            ASSERT_FALSE(bytes.isEmpty()) << language.name;
            if (first.isEmpty())
                first = bytes;
            else
                EXPECT_EQ(bytes, first) << language.name << " differs from en";
        }
    }
}

}  // namespace
