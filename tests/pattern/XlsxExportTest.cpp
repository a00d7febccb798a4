/*
 * Exports documents to Excel workbooks and reads the files back as XML, using the unzip tool and
 * regular expressions. FullDocument supplies a table with known cells and Workbook gives access to
 * the parts, so that values, formats and chart ranges can be compared. Further tests cover failed
 * writes, the replacement of the target file and the removal of scratch files left by killed
 * processes. The last groups run the menu command with scripted answers and a stand-by opener, and
 * then the command-line verb.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <limits>

#include <gtest/gtest.h>

#include "pattern/batch/BatchVerbs.h"
#include "pattern/batch/XlsxExport.h"
#include "pattern/document/CVexDoc.h"
#include "pattern/shell/CVexApp.h"
#include "pattern/shell/XlsxExportCommand.h"
#include "shared/core/FileIO.h"
#include "shared/ui/framework/ScriptedPrompt.h"
#include "tests/support/CommaLocale.h"
#include "tests/support/TestPaths.h"

namespace {

using goniax::CVexApp;
using goniax::CVexDoc;

// One part of the workbook (a zip archive), read with the unzip tool.
QString Part(const QString& xlsx, const QString& name) {
    // unzip -p writes the part to standard output alone. A part or archive that does not exist
    // gives an empty string, which then fails the caller's comparison.
    QProcess unzip;
    unzip.start("unzip", {"-p", xlsx, name});
    unzip.waitForFinished(30000);
    return QString::fromUtf8(unzip.readAllStandardOutput());
}

// Reads the needed parts once, in the constructor, and answers questions about cells from that
// text. The file may change or vanish afterwards without effect on the answers.
class Workbook {
public:
    explicit Workbook(const QString& path)
        : workbook(Part(path, "xl/workbook.xml")),
          sheet(Part(path, "xl/worksheets/sheet1.xml")),
          chart(Part(path, "xl/charts/chart1.xml")),
          styles(Part(path, "xl/styles.xml")),
          chartsheet(Part(path, "xl/chartsheets/sheet1.xml")) {
        const QString sst = Part(path, "xl/sharedStrings.xml");
        // Collects the shared strings in file order, because a text cell stores only the position
        // of its string in this list.
        static const QRegularExpression si("<si><t[^>]*>([^<]*)</t></si>");
        for (auto it = si.globalMatch(sst); it.hasNext();) strings << it.next().captured(1);
    }

    QStringList SheetNames() const {
        QStringList names;
        static const QRegularExpression re("<sheet name=\"([^\"]*)\"");
        for (auto it = re.globalMatch(workbook); it.hasNext();) names << it.next().captured(1);
        return names;
    }

    // The whole <c> element of a cell, or an empty string when the cell is absent.
    QString CellXml(const QString& ref) const {
        // The quote after the reference keeps A1 from matching A10. An empty cell such as <c
        // r="D3" s="1"/> ends at "/>", a filled one at the first "</c>".
        const QRegularExpression re("<c r=\"" + ref + "\"(?: [a-z]+=\"[^\"]*\")*(?:/>|>.*?</c>)");
        return re.match(sheet).captured(0);
    }

    // Follows the reference from the cell to the string list: <v>0</v> in a cell of type "s" gives
    // strings[0]. A cell that is absent or not of that type gives an empty string.
    QString StringCell(const QString& ref) const {
        static const QRegularExpression v("t=\"s\"><v>(\\d+)</v>");
        const auto m = v.match(CellXml(ref));
        return m.hasMatch() ? strings.value(m.captured(1).toInt()) : QString();
    }

    QString NumberCell(const QString& ref) const {
        static const QRegularExpression v("<v>([^<]*)</v>");
        const QString xml = CellXml(ref);
        // A cell with a type attribute is not a plain number: for text, <v> holds a position in
        // the string list, which must not pass for a value.
        return xml.contains("t=\"") ? QString() : v.match(xml).captured(1);
    }

    QString workbook, sheet, chart, styles, chartsheet;
    QStringList strings;
};

// Fills the first, second and last of 500 rows and leaves the rest unset. Table row r appears in
// sheet row r + 3, below the title and the headers, so Cell(499, 9) is found in J502.
std::unique_ptr<CVexDoc> FullDocument(CVexApp& app) {
    auto doc = CVexDoc::Create(app);
    doc->m_rowCount = 500;
    doc->Cell(0, 0) = -30.0f;
    doc->Cell(0, 1) = 1.5f;
    doc->Cell(0, 2) = 1.23456f;
    doc->Cell(499, 0) = 30.0f;
    doc->Cell(499, 9) = -0.25f;
    // Cells that hold no number are empty cells, as a paste or an old file could leave them.
    doc->Cell(1, 0) = std::numeric_limits<float>::quiet_NaN();
    doc->Cell(1, 1) = std::numeric_limits<float>::infinity();
    doc->Cell(1, 2) = -std::numeric_limits<float>::infinity();
    return doc;
}

TEST(XlsxExport, ValuesSheetHoldsTheRowsInUse) {
    CVexApp app;
    auto doc = FullDocument(app);
    const QString path = QString::fromStdString(labtest::TempDir() + "/diagramme.xlsx");
    ASSERT_TRUE(goniax::WriteWorkbook(*doc, path.toStdString()).ok);
    const Workbook wb(path);
    EXPECT_EQ(wb.SheetNames(), QStringList({"Graphe", "Valeurs"}));
    EXPECT_EQ(wb.StringCell("A1"), "DIAGRAMME(S) DE RAYONNEMENT");
    const QStringList headers = {"a1(°)",    "I1(V|mW)", "a2(°)",    "I2(V|mW)", "a3(°)",
                                 "I3(V|mW)", "a4(°)",    "I4(V|mW)", "a5(°)",    "I5(V|mW)"};
    // Columns A to J carry the headers in row 2, angle and value in turn for the five curves.
    for (int c = 0; c < 10; ++c)
        EXPECT_EQ(wb.StringCell(QString(QChar('A' + c)) + "2"), headers[c]) << c;
    // 500 rows after the two heading lines end at row 502, and column J is the tenth.
    EXPECT_TRUE(wb.sheet.contains("<dimension ref=\"A1:J502\"/>"));
    EXPECT_TRUE(wb.sheet.contains("<row r=\"502\""));
    EXPECT_FALSE(wb.sheet.contains("<row r=\"503\""));
    EXPECT_EQ(wb.NumberCell("A3"), "-30");
    EXPECT_EQ(wb.NumberCell("B3"), "1.5");
    EXPECT_EQ(wb.NumberCell("C3"), "1.2346");  // rounded as "%1.4f" prints it
    EXPECT_EQ(wb.NumberCell("J502"), "-0.25");
    // Empty cells are present but hold nothing: not 0, not 1e10.
    for (const char* ref : {"D3", "A4", "B4", "C4", "J501"}) {
        const QString xml = wb.CellXml(ref);
        EXPECT_FALSE(xml.isEmpty()) << ref;
        EXPECT_FALSE(xml.contains("<v>")) << ref;
    }
    // Every table cell uses the four-decimal format.
    static const QRegularExpression fmt("<numFmt numFmtId=\"(\\d+)\" formatCode=\"0.0000\"/>");
    EXPECT_TRUE(fmt.match(wb.styles).hasMatch());
    // Both the filled B3 and the empty D3 refer to the same cell style.
    EXPECT_TRUE(wb.CellXml("B3").contains("s=\"1\""));
    EXPECT_TRUE(wb.CellXml("D3").contains("s=\"1\""));
}

using XlsxUnderCommaLocale = labtest::CommaLocale;

// A comma written as the decimal sign would make the numbers in the XML unreadable, so the same
// values are expected as in the default locale.
TEST_F(XlsxUnderCommaLocale, NumbersKeepThePoint) {
    CVexApp app;
    auto doc = FullDocument(app);
    const QString path = QString::fromStdString(labtest::TempDir() + "/virgule.xlsx");
    ASSERT_TRUE(goniax::WriteWorkbook(*doc, path.toStdString()).ok);
    const Workbook wb(path);
    EXPECT_EQ(wb.NumberCell("B3"), "1.5");
    EXPECT_EQ(wb.NumberCell("C3"), "1.2346");
    EXPECT_EQ(wb.NumberCell("J502"), "-0.25");
}

// Looks for the chart's pieces in its XML: one series that takes its name from B2, x from column A
// and y from column B. Elements found on both axes, such as the gridlines, must occur twice.
TEST(XlsxExport, ChartSheetPlotsCurveOne) {
    CVexApp app;
    auto doc = FullDocument(app);
    const QString path = QString::fromStdString(labtest::TempDir() + "/diagramme.xlsx");
    ASSERT_TRUE(goniax::WriteWorkbook(*doc, path.toStdString()).ok);
    const Workbook wb(path);
    const QString& c = wb.chart;
    EXPECT_TRUE(c.contains("<c:scatterChart>"));
    EXPECT_TRUE(c.contains("<c:tx><c:strRef><c:f>Valeurs!$B$2</c:f>"));
    EXPECT_TRUE(c.contains("<c:xVal><c:numRef><c:f>Valeurs!$A$3:$A$502</c:f>"));
    EXPECT_TRUE(c.contains("<c:yVal><c:numRef><c:f>Valeurs!$B$3:$B$502</c:f>"));
    EXPECT_EQ(c.count("<c:ser>"), 1);
    EXPECT_TRUE(c.contains("<a:t>I=f(a)</a:t>"));
    EXPECT_TRUE(c.contains("<a:t>a</a:t>"));
    EXPECT_EQ(c.count("<c:majorGridlines/>"), 2);
    EXPECT_EQ(c.count("<c:numFmt formatCode=\"0.0E+0\" sourceLinked=\"0\"/>"), 2);
    EXPECT_EQ(c.count("sz=\"900\""), 2);
    EXPECT_TRUE(c.contains("<c:plotArea>"));
    EXPECT_TRUE(c.contains("<a:srgbClr val=\"E4E6BD\"/>"));
    EXPECT_TRUE(c.contains("<c:legend>"));
    EXPECT_TRUE(wb.chartsheet.contains("tabSelected=\"1\""));
}

TEST(XlsxExport, ShortTableGivesShortRanges) {
    CVexApp app;
    auto doc = FullDocument(app);
    // Three rows fill sheet rows 3 to 5. The values still present in table row 499 lie beyond the
    // count and must stay out of the sheet and the chart.
    doc->m_rowCount = 3;
    const QString path = QString::fromStdString(labtest::TempDir() + "/court.xlsx");
    ASSERT_TRUE(goniax::WriteWorkbook(*doc, path.toStdString()).ok);
    const Workbook wb(path);
    EXPECT_TRUE(wb.chart.contains("Valeurs!$A$3:$A$5<"));
    EXPECT_TRUE(wb.chart.contains("Valeurs!$B$3:$B$5<"));
    EXPECT_TRUE(wb.sheet.contains("<dimension ref=\"A1:J5\"/>"));
}

TEST(XlsxExport, FailuresWriteNothing) {
    CVexApp app;
    auto doc = CVexDoc::Create(app);
    const std::string dir = labtest::TempDir();
    // The new document has no rows in use, so the export is refused with this reason before a file
    // appears.
    auto r = goniax::WriteWorkbook(*doc, dir + "/vide.xlsx");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "Le document ne contient aucune mesure.");
    EXPECT_FALSE(lab::ReadWholeFile(dir + "/vide.xlsx"));
    // With rows in use the first refusal no longer applies, and the missing folder is what makes
    // the export fail.
    doc->m_rowCount = 500;
    r = goniax::WriteWorkbook(*doc, dir + "/absent/x.xlsx");
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.message.empty());
}

// A failure the library meets (here a file size limit) is told in French, and none of the
// library's own lines reach the terminal.
TEST(XlsxExport, LibraryFailuresGiveAFrenchReasonAndPrintNothing) {
    CVexApp app;
    auto doc = FullDocument(app);
    const std::string dir = labtest::TempDir();
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Passing the size limit raises SIGXFSZ, which by default ends the process. Ignored, it lets
    // the write fail with an error the export can report.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered to 2000 bytes, so the process may raise it again afterwards.
    small.rlim_cur = 2000;
    testing::internal::CaptureStderr();
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const auto r = goniax::WriteWorkbook(*doc, dir + "/gros.xlsx");
    ::setrlimit(RLIMIT_FSIZE, &saved);
    // Read after the limit is back at its old value, since the limit applies to files written by
    // the whole process, the test's own output included.
    const std::string printed = testing::internal::GetCapturedStderr();
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "Le classeur n'a pas pu être écrit (fichier trop volumineux).");
    EXPECT_EQ(printed, "");
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(dir + "/gros.xlsx")));

    // A file name the system refuses gives its French reason as well.
    const auto tooLong = goniax::WriteWorkbook(*doc, dir + "/" + std::string(300, 'x') + ".xlsx");
    EXPECT_EQ(tooLong.message,
              "Le classeur n'a pas pu être écrit (remplacement du fichier: nom de fichier trop "
              "long).");
}

TEST(XlsxExport, TheWorkbookReplacesTheTargetInOneStepAndLeavesNoTemporaryFile) {
    CVexApp app;
    auto doc = FullDocument(app);
    const QString dir = QString::fromStdString(labtest::TempDir() + "/atomique");
    ASSERT_TRUE(QDir().mkpath(dir + "/occupe.xlsx"));  // a folder where the file should go
    const auto r = goniax::WriteWorkbook(*doc, (dir + "/occupe.xlsx").toStdString());
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.message.empty());
    // A file cannot take the place of a folder, so the export fails and the folder is still there.
    EXPECT_TRUE(QFileInfo(dir + "/occupe.xlsx").isDir());
    ASSERT_TRUE(goniax::WriteWorkbook(*doc, (dir + "/bon.xlsx").toStdString()).ok);
    // Hidden entries are listed too, so that a leftover temporary file with a leading dot would
    // show up after the failed and the successful export.
    EXPECT_EQ(QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({"bon.xlsx", "occupe.xlsx"}));
    // Through a link, the file it points to is replaced and the link stays.
    ASSERT_TRUE(QFile::link("bon.xlsx", dir + "/lien.xlsx"));
    // The link now points to nothing. Finding the workbook under bon.xlsx below therefore proves
    // that the export went through the link and wrote the file anew.
    QFile::remove(dir + "/bon.xlsx");
    ASSERT_TRUE(goniax::WriteWorkbook(*doc, (dir + "/lien.xlsx").toStdString()).ok);
    EXPECT_TRUE(QFileInfo(dir + "/lien.xlsx").isSymLink());
    EXPECT_EQ(Workbook(dir + "/bon.xlsx").NumberCell("B3"), "1.5");
}

// The library's scratch files live in a folder of the export's own: killed exports leave it
// behind, and the next export removes it.
TEST(XlsxExport, ScratchFilesOfKilledExportsGoWithTheNextExport) {
    CVexApp app;
    auto doc = FullDocument(app);
    // This folder must differ from the target's, as it has to be empty at the end.
    const std::string tmp = labtest::TempDir();
    const std::string target = labtest::TempDir() + "/classeur.xlsx";
    ::setenv("TMPDIR", tmp.c_str(), 1);
    // What the library left when an export was killed with its scratch file just made.
    const pid_t ended = ::fork();
    // The child ends at once, without running the exit handlers it shares with the test. Once
    // waited for, its number belongs to a process that has ended, and the folder below is named
    // after it.
    if (ended == 0) ::_exit(0);
    ::waitpid(ended, nullptr, 0);
    const QString left =
        QString::fromStdString(tmp) + "/.~goniax-xlsx." + QString::number(ended) + ".0";
    ASSERT_TRUE(QDir().mkpath(left));
    QFile(left + "/tmp.AbCdEfGhIj").open(QIODevice::WriteOnly);
    // The delay before each kill grows from 2 ms by 3 ms to 23 ms, so the exports are cut off at
    // different moments. The counter hides the name of the system call, hence ::kill.
    for (int kill = 0; kill < 8; ++kill) {
        // Empties the output buffers before the fork, so that the child does not carry a second
        // copy of pending text.
        std::fflush(nullptr);
        const pid_t child = ::fork();
        if (child == 0) {
            // Exports again and again until it is killed, so the child never gets back into the
            // test code.
            for (;;) goniax::WriteWorkbook(*doc, target);
        }
        ::usleep(static_cast<useconds_t>(2000 + 3000 * kill));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
    }
    // One export that runs to its end has to clear away the prepared folder and whatever the
    // killed children left.
    EXPECT_TRUE(goniax::WriteWorkbook(*doc, target).ok);
    EXPECT_EQ(QDir(QString::fromStdString(tmp))
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList());
    ::unsetenv("TMPDIR");
}

// Runs the menu command with scripted dialogs. The opener notes the path it is given and answers
// with openSucceeds, read at the time of the call, so a test can change it after SetUp.
class XlsxCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        goniax::SetWorkbookOpener([this](const QString& path) {
            opened << path;
            return openSucceeds;
        });
        // Without rows in use the export would be refused and the command would never reach the
        // opener.
        doc->m_rowCount = 500;
    }
    // The opener refers to this fixture, so it is removed before the members are destroyed.
    void TearDown() override { goniax::SetWorkbookOpener({}); }

    lab::ScriptedPrompt prompt;
    lab::ScopedPrompt scope{prompt};
    CVexApp app;
    // Declared after app, which it is created from, and therefore destroyed before it.
    std::unique_ptr<CVexDoc> doc = CVexDoc::Create(app);
    QStringList opened;
    bool openSucceeds = true;
    QString path = QString::fromStdString(labtest::TempDir() + "/classeur.xlsx");
};

TEST_F(XlsxCommandTest, WritesThenOpensTheChosenFile) {
    prompt.QueueSaveFile(path);
    goniax::OnExportXlsx(nullptr, *doc);
    ASSERT_EQ(prompt.FileRequests().size(), 1u);
    EXPECT_TRUE(prompt.FileRequests()[0].save);
    EXPECT_EQ(prompt.FileRequests()[0].initialName, "*.xlsx");
    EXPECT_EQ(prompt.FileRequests()[0].filter,
              "Classeurs Excel (*.xlsx) | *.xlsx |Tous les fichiers (*.*) | *.* ||");
    EXPECT_FALSE(prompt.FileRequests()[0].confirmOverwrite);  // the program asks itself
    EXPECT_TRUE(prompt.Texts().isEmpty());
    EXPECT_EQ(opened, QStringList{path});
    EXPECT_EQ(Workbook(path).SheetNames(), QStringList({"Graphe", "Valeurs"}));
}

TEST_F(XlsxCommandTest, CancelDoesNothing) {
    // No file name is queued, which the scripted prompt treats as a cancelled dialog.
    goniax::OnExportXlsx(nullptr, *doc);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(XlsxCommandTest, ExistingFileIsReplacedOnlyOnYes) {
    const std::vector<uint8_t> old = {'o', 'l', 'd'};
    ASSERT_TRUE(lab::WriteFileAtomically(path.toStdString(), old));
    prompt.QueueSaveFile(path);
    prompt.QueueAnswer(lab::Answer::No);
    goniax::OnExportXlsx(nullptr, *doc);
    EXPECT_EQ(prompt.Texts(), QStringList{"Ce fichier existe déjà. Voulez-vous le remplacer ?"});
    EXPECT_EQ(prompt.Messages()[0].buttons, lab::Buttons::YesNo);
    // After No, the old bytes must still be there and nothing may have been opened.
    EXPECT_EQ(lab::ReadWholeFile(path.toStdString()), old);
    EXPECT_TRUE(opened.isEmpty());

    prompt.QueueSaveFile(path);
    prompt.QueueAnswer(lab::Answer::Yes);
    goniax::OnExportXlsx(nullptr, *doc);
    // Yes goes on to the export, which replaces the three old bytes, and then to the opener.
    EXPECT_NE(lab::ReadWholeFile(path.toStdString()), old);
    EXPECT_EQ(opened, QStringList{path});
}

TEST_F(XlsxCommandTest, FailuresAreReportedWithTheirReason) {
    openSucceeds = false;
    prompt.QueueSaveFile(path);
    goniax::OnExportXlsx(nullptr, *doc);
    // The workbook itself was written; it is the opener's false that is reported, with the file
    // name but not its folder.
    EXPECT_EQ(prompt.Texts(), QStringList{"Erreur de démarrage Excel\nAucune application n'a pu "
                                          "ouvrir le classeur classeur.xlsx."});
    prompt.Clear();
    doc->m_rowCount = 0;
    // A new name, so that no question about replacing a file mixes with the message under test.
    prompt.QueueSaveFile(path + ".2.xlsx");
    goniax::OnExportXlsx(nullptr, *doc);
    EXPECT_EQ(prompt.Texts(),
              QStringList{"Erreur de démarrage Excel\nLe document ne contient aucune mesure."});
    // Only the first command got as far as the opener; the empty document was stopped before it.
    EXPECT_EQ(opened.size(), 1);
}

TEST_F(XlsxCommandTest, AnOpenerThatEndsInFailureIsReported) {
    const struct {
        int exitCode;
        QProcess::ExitStatus status;
        bool reported;
    } cases[] = {{0, QProcess::NormalExit, false},
                 {3, QProcess::NormalExit, true},
                 {0, QProcess::CrashExit, true}};
    // An exit code of 0 is not enough: the last case ends with 0 but as a crash, and must be
    // reported as well.
    for (const auto& c : cases) {
        prompt.Clear();
        QPointer<QProcess> opener = new QProcess;
        goniax::WatchWorkbookOpener(*opener, path);
        // No process is started; the signal is sent by hand with the result of the case.
        emit opener->finished(c.exitCode, c.status);
        // Carries out the pending deleteLater() here, as no event loop runs in the test. The
        // QPointer then shows that the watcher disposed of the process object.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(opener.isNull()) << "exit " << c.exitCode;
        if (c.reported)
            EXPECT_EQ(prompt.Texts(), QStringList{"Erreur de démarrage Excel\nAucune application "
                                                  "n'a pu ouvrir le classeur classeur.xlsx."})
                << "exit " << c.exitCode;
        else
            EXPECT_TRUE(prompt.Texts().isEmpty()) << "exit " << c.exitCode;
    }
}

TEST(XlsxVerb, WritesTheWorkbookOrRefuses) {
    CVexApp app;
    auto doc = FullDocument(app);
    const std::string dir = labtest::TempDir();
    ASSERT_TRUE(doc->OnSaveDocument(dir + "/in.dia").ok);
    ASSERT_TRUE(lab::WriteFileAtomically(dir + "/bad.dia", std::vector<uint8_t>(10, 1)));
    const QString out = QString::fromStdString(dir + "/out.xlsx");
    EXPECT_EQ(goniax::RunExportXlsx({QString::fromStdString(dir + "/in.dia"), out}), 0);
    EXPECT_EQ(Workbook(out).NumberCell("B3"), "1.5");
    struct {
        QStringList args;
        int status;
        std::string error;
    } cases[] = {
        {{QString::fromStdString(dir + "/bad.dia"), out + "2"},
         1,
         "Format de fichier inattendu.\n"},
        {{out}, 2, "Usage: goniax --export-xlsx ENTREE.dia SORTIE.xlsx\n"},
    };
    // An unreadable input gives status 1 and its reason, a wrong number of arguments gives 2 and
    // the usage line.
    for (const auto& c : cases) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(goniax::RunExportXlsx(c.args), c.status);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.error);
    }
    EXPECT_FALSE(QFile::exists(out + "2"));
}

}  // namespace
