/*
 * Checks the tab-separated text made from a bench document, first as bytes in memory and then
 * through the command-line verb that reads a .ban file and writes the text. The in-memory tests
 * fill cells directly and compare the whole output with literal lines, which fixes number format,
 * empty cells and row selection. The verb tests save a document, run the verb, and compare the
 * file with what the builder gives for the same document. The failure tests pin down exit status
 * and exact messages, and that refused input leaves no output file.
 */
#include <QStringList>

#include <cstdio>
#include <limits>

#include <gtest/gtest.h>

#include "bench/batch/BatchVerbs.h"
#include "bench/batch/TextExport.h"
#include "bench/document/CVexDoc.h"
#include "bench/shell/CVexApp.h"
#include "shared/core/FileIO.h"
#include "shared/ui/framework/FilePath.h"
#include "tests/support/TestPaths.h"

namespace {

using vex::CVexApp;
using vex::CVexDoc;

// Twelve titles: three columns for each of three series, then the timed columns. The last title is
// followed directly by CR LF, whereas in a data row every cell, the last included, ends with a
// tab.
const std::string HEADER =
    "LOGICIEL BANC DE TEST LASER\r\n"
    "Ilaser1(mA)\tVlaser1(V)\tP1(mW)\tIlaser2(mA)\tVlaser2(V)\tP2(mW)\tIlaser3(mA)\tVlaser3(V)\t"
    "P3(mW)\tt(s)\tIlaser(mA)\tP(mW)\r\n";

// Turns the exported bytes into a string, so that a failed comparison prints readable text.
std::string Text(const CVexDoc& doc) {
    const auto b = vex::BuildTextExport(doc);
    return std::string(b.begin(), b.end());
}

TEST(BenchTextExport, EmptyDocumentGivesTheTwoHeaderLines) {
    CVexApp app;
    auto doc = CVexDoc::NewDocument(app);
    EXPECT_EQ(Text(*doc), HEADER);
}

TEST(BenchTextExport, OnlyRowsWithValuesAreWritten) {
    CVexApp app;
    auto doc = CVexDoc::NewDocument(app);
    // Rows 0 to 9 and row 20 are filled; rows 10 to 19 between them must leave no blank lines.
    for (int r = 0; r < 10; ++r) {
        doc->Cell(r, vex::COL_ILASER1) = 1.5f;
        doc->Cell(r, vex::COL_VLASER1) = -0.0123f;
        doc->Cell(r, vex::COL_P1) = 12345.0f;
    }
    // Zero is a value and not an empty cell, so it must come out as 0.00e+000.
    doc->Cell(20, vex::COL_T) = 0.0f;
    doc->Cell(20, vex::COL_ILASER_T) = 1e-12f;
    doc->Cell(20, vex::COL_P_T) = -250.0f;
    std::string expected = HEADER;
    // A number takes a sign place (a space when positive), two decimals and a three-digit
    // exponent, so 12345 becomes " 1.23e+004". An empty cell is a single space, which keeps later
    // values in their columns.
    for (int r = 0; r < 10; ++r)
        expected += " 1.50e+000\t-1.23e-002\t 1.23e+004\t \t \t \t \t \t \t \t \t \t\r\n";
    expected += " \t \t \t \t \t \t \t \t \t 0.00e+000\t 1.00e-012\t-2.50e+002\t\r\n";
    EXPECT_EQ(Text(*doc), expected);
}

// A cell holding no number is written as an empty cell; a row of such cells is not written.
TEST(BenchTextExport, CellsHoldingNoNumberAreEmpty) {
    CVexApp app;
    auto doc = CVexDoc::NewDocument(app);
    doc->Cell(0, 0) = std::numeric_limits<float>::quiet_NaN();
    doc->Cell(0, 1) = 2.0f;
    doc->Cell(0, 2) = std::numeric_limits<float>::infinity();
    // Every cell of row 1 is infinite, so the row counts as empty and no second line is expected.
    for (int c = 0; c < 12; ++c) doc->Cell(1, c) = -std::numeric_limits<float>::infinity();
    EXPECT_EQ(Text(*doc), HEADER + " \t 2.00e+000\t \t \t \t \t \t \t \t \t \t \t\r\n");
}

TEST(BenchTextExport, RowsUpToCapacityAreWrittenWhateverTheRowCount) {
    CVexApp app;
    auto doc = CVexDoc::NewDocument(app);
    doc->Cell(45, 0) = 1.0f;
    // The row count does not limit the export: row 45 is still written with a count of 10.
    doc->m_rowCount = 10;
    EXPECT_EQ(Text(*doc), HEADER + " 1.00e+000\t \t \t \t \t \t \t \t \t \t \t \t\r\n");
    // Rows run from 0 to capacity - 1, so a capacity of 45 just excludes row 45.
    doc->m_rowCapacity = 45;
    EXPECT_EQ(Text(*doc), HEADER);
}

TEST(BenchTextExport, VerbWritesTheExportOfTheFile) {
    CVexApp app;
    auto doc = CVexDoc::NewDocument(app);
    doc->Cell(3, 4) = 2.0f;
    const std::string dir = labtest::TempDir();
    ASSERT_TRUE(doc->OnSaveDocument(dir + "/in.ban").ok);
    const QString in = QString::fromStdString(dir + "/in.ban");
    const QString out = QString::fromStdString(dir + "/out.txt");
    EXPECT_EQ(vex::RunExportTxt({in, out}), 0);
    // The file is compared with an export of the document still in memory, so the save and load in
    // between must lose nothing.
    EXPECT_EQ(lab::ReadWholeFile(out.toStdString()), vex::BuildTextExport(*doc));
}

TEST(BenchTextExport, VerbRefusesBadInputAndArguments) {
    const std::string dir = labtest::TempDir();
    const std::string bad = dir + "/bad.ban";
    const std::vector<uint8_t> junk(100, 7);
    ASSERT_TRUE(lab::WriteFileAtomically(bad, junk));
    const QString out = QString::fromStdString(dir + "/out.txt");
    // Status 1 is for an input that cannot be read as a document, status 2 for a wrong number of
    // arguments. The whole error output is compared, final newline included.
    struct {
        QStringList args;
        int status;
        std::string error;
    } cases[] = {
        {{QString::fromStdString(bad), out}, 1, "Format de fichier inattendu.\n"},
        {{QString::fromStdString(dir + "/none.ban"), out},
         1,
         "L'ouverture du document a échoué. (" + dir + "/none.ban: fichier introuvable)\n"},
        {{QString::fromStdString(dir), out},
         1,
         "Format de fichier inattendu. (" + dir + ": ce n'est pas un fichier ordinaire)\n"},
        {{out}, 2, "Usage: vex --export-txt ENTREE.ban SORTIE.txt\n"},
        {{}, 2, "Usage: vex --export-txt ENTREE.ban SORTIE.txt\n"},
    };
    for (const auto& c : cases) {
        // Capturing starts afresh for each case, so one case's message cannot show up in the next.
        testing::internal::CaptureStderr();
        EXPECT_EQ(vex::RunExportTxt(c.args), c.status);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.error);
    }
    // Checked once after all the cases: none of them may have created the output file.
    EXPECT_FALSE(lab::ReadWholeFile(out.toStdString()));
}

TEST(BenchTextExport, UnwritableTargetIsReported) {
    CVexApp app;
    auto doc = CVexDoc::NewDocument(app);
    // The folder "missing" is never created, so the target cannot be opened.
    const auto r = vex::WriteTextExport(*doc, labtest::TempDir() + "/missing/out.txt");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "Erreur d'ouverture du fichier en mode création !");
}

// File names are bytes: a Latin-1 name (not UTF-8) is read, and written, exactly as given.
TEST(BenchTextExport, VerbTakesFileNamesAsBytes) {
    CVexApp app;
    auto doc = CVexDoc::NewDocument(app);
    doc->m_rowCount = doc->m_rowCapacity;
    doc->Cell(2, 1) = 4.5f;
    const std::string dir = labtest::TempDir();
    // 0xE9 alone is é in Latin-1, 0xFF and 0xFE never occur in UTF-8, and 0xC3 starts a sequence
    // that is not finished; the last pair is ordinary UTF-8 with a space. A hex escape swallows
    // every hex digit after it, so the character that follows must not be one.
    const struct {
        std::string in, out;
    } cases[] = {
        {"/caf\xe9.ban", "/r\xe9sultat.txt"},
        {"/\xff\xfe.ban", "/\xc3.txt"},
        {"/été.ban", "/résultat ok.txt"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(doc->OnSaveDocument(dir + c.in).ok) << c.in;
        // PathText has to carry the raw bytes through a QString and back; a plain UTF-8 conversion
        // would replace the invalid ones and name another file.
        EXPECT_EQ(vex::RunExportTxt({lab::PathText(dir + c.in), lab::PathText(dir + c.out)}), 0)
            << c.in;
        EXPECT_EQ(lab::ReadWholeFile(dir + c.out), vex::BuildTextExport(*doc)) << c.out;
        // The temporary folder's clean-up cannot name such files: they go here.
        std::remove((dir + c.in).c_str());
        std::remove((dir + c.out).c_str());
    }
}

}  // namespace
