/*
 * Checks the tab-separated text a document is turned into, first in memory and then as written to
 * disk by the export command. Cells are set straight on a CVexDoc, and the bytes from
 * BuildTextExport are compared with lines put together by hand. The command tests save such a
 * document, run RunExportTxt on the file and compare the result with BuildTextExport of the same
 * document, so both ways have to agree byte for byte. Refused runs are judged by their exit status
 * and the exact text on stderr.
 */
#include <QStringList>

#include <cstdio>
#include <limits>

#include <algorithm>

#include <gtest/gtest.h>

#include "pattern/batch/BatchVerbs.h"
#include "pattern/batch/TextExport.h"
#include "pattern/document/CVexDoc.h"
#include "pattern/shell/CVexApp.h"
#include "shared/core/FileIO.h"
#include "shared/ui/framework/FilePath.h"
#include "tests/support/TestPaths.h"

namespace {

using goniax::CVexApp;
using goniax::CVexDoc;

// Ten blank cells of three spaces and a tab, then CR LF: 10 * 4 + 2 = 42 bytes. The offsets
// computed in the tests below rest on this size.
const std::string EMPTY_LINE = "   \t   \t   \t   \t   \t   \t   \t   \t   \t   \t\r\n";

// Copies the bytes one for one with no change of encoding, so the degree sign stays the single
// byte 0xB0 that the expected header spells out.
std::string Text(const CVexDoc& doc) {
    const auto b = goniax::BuildTextExport(doc);
    return std::string(b.begin(), b.end());
}

TEST(PatternTextExport, HeaderAndEmptyRows) {
    CVexApp app;
    auto doc = CVexDoc::Create(app);
    const std::string text = Text(*doc);
    const std::string header =
        "Diagramme(s) de rayonnement\r\n"
        " a1(\xB0)\tU1(V)/P1(mW)\t a2(\xB0)\tU2(V)/P2(mW)\t a3(\xB0)\tU3(V)/P3(mW)\t a4(\xB0)\t"
        "U4(V)/P4(mW)\t a5(\xB0)\tU5(V)/P5(mW)\r\n";
    ASSERT_EQ(text.substr(0, header.size()), header);
    std::string rows;
    for (int r = 0; r < 500; ++r) rows += EMPTY_LINE;
    EXPECT_EQ(text.substr(header.size()), rows);
    // The title line, the column line and 500 rows, written even though no cell was set: 2 + 500 =
    // 502.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 502);
}

TEST(PatternTextExport, ValuesUseTwoDecimalsInSixCharacters) {
    CVexApp app;
    auto doc = CVexDoc::Create(app);
    doc->Cell(0, 0) = 12.5f;
    doc->Cell(3, 0) = -30.0f;
    doc->Cell(3, 1) = 0.004f;
    // Six characters is a minimum width: this value needs eight and is written whole, as 12345.68,
    // not cut.
    doc->Cell(3, 9) = 12345.678f;
    const std::string text = Text(*doc);
    // Finds the end of the title line, then the end of the column line after it; the last + 2
    // steps over CR LF to the first byte of row 0.
    const std::size_t start = text.find("\r\n", text.find("\r\n") + 2) + 2;
    const std::string lines = text.substr(start, 4 * EMPTY_LINE.size() + 64);
    std::string row0 = " 12.50\t";
    for (int c = 1; c < 10; ++c) row0 += "   \t";
    row0 += "\r\n";
    std::string row3 = "-30.00\t  0.00\t";
    for (int c = 2; c < 9; ++c) row3 += "   \t";
    row3 += "12345.68\t\r\n";
    EXPECT_EQ(lines.substr(0, row0.size()), row0);
    // Row 3 comes after row 0 (7 + 9 * 4 + 2 = 45 bytes) and two empty rows of 42, that is at
    // start + 129.
    EXPECT_EQ(text.substr(start + row0.size() + 2 * EMPTY_LINE.size(), row3.size()), row3);
}

// A cell holding no number is written as an empty cell.
TEST(PatternTextExport, CellsHoldingNoNumberAreEmpty) {
    CVexApp app;
    auto doc = CVexDoc::Create(app);
    doc->Cell(0, 0) = std::numeric_limits<float>::quiet_NaN();
    doc->Cell(0, 1) = std::numeric_limits<float>::infinity();
    doc->Cell(0, 2) = -std::numeric_limits<float>::infinity();
    // A plain number after the three others shows that they still take up their columns.
    doc->Cell(0, 3) = 1.0f;
    const std::string text = Text(*doc);
    const std::size_t start = text.find("\r\n", text.find("\r\n") + 2) + 2;
    std::string row0 = "   \t   \t   \t  1.00\t";
    for (int c = 4; c < 10; ++c) row0 += "   \t";
    row0 += "\r\n";
    EXPECT_EQ(text.substr(start, row0.size()), row0);
}

TEST(PatternTextExport, VerbWritesTheExportOfTheFile) {
    CVexApp app;
    auto doc = CVexDoc::Create(app);
    doc->m_rowCount = 500;
    doc->Cell(10, 2) = 1.25f;
    const std::string dir = labtest::TempDir();
    ASSERT_TRUE(doc->OnSaveDocument(dir + "/in.dia").ok);
    const QString out = QString::fromStdString(dir + "/out.txt");
    EXPECT_EQ(goniax::RunExportTxt({QString::fromStdString(dir + "/in.dia"), out}), 0);
    EXPECT_EQ(lab::ReadWholeFile(out.toStdString()), goniax::BuildTextExport(*doc));
}

TEST(PatternTextExport, VerbRefusesBadInputAndArguments) {
    const std::string dir = labtest::TempDir();
    const std::string bad = dir + "/bad.dia";
    ASSERT_TRUE(lab::WriteFileAtomically(bad, std::vector<uint8_t>(300, 0x7F)));
    const QString out = QString::fromStdString(dir + "/out.txt");
    const std::string usage = "Usage: goniax --export-txt ENTREE.dia SORTIE.txt\n";
    struct {
        QStringList args;
        int status;
        std::string error;
    } cases[] = {
        {{QString::fromStdString(bad), out}, 1, "Format de fichier inattendu.\n"},
        {{QString::fromStdString(dir + "/none.dia"), out},
         1,
         "L'ouverture du document a échoué. (" + dir + "/none.dia: fichier introuvable)\n"},
        {{QString::fromStdString(dir), out},
         1,
         "Format de fichier inattendu. (" + dir + ": ce n'est pas un fichier ordinaire)\n"},
        {{out, out, out}, 2, usage},
        {{}, 2, usage},
    };
    // Status 1 stands for an input that cannot be read, 2 for a wrong number of arguments, which
    // prints the usage line.
    for (const auto& c : cases) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(goniax::RunExportTxt(c.args), c.status);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.error);
    }
    // The cases share this output name, so one look at the end shows that none of the refused runs
    // created it.
    EXPECT_FALSE(lab::ReadWholeFile(out.toStdString()));
}

// File names are bytes: a Latin-1 name (not UTF-8) is read, and written, exactly as given.
TEST(PatternTextExport, VerbTakesFileNamesAsBytes) {
    CVexApp app;
    auto doc = CVexDoc::Create(app);
    doc->m_rowCount = doc->m_rowCapacity;
    doc->Cell(2, 1) = 4.5f;
    const std::string dir = labtest::TempDir();
    // Two pairs hold bytes that are not valid UTF-8, such as a lone lead byte 0xC3; the last is
    // ordinary UTF-8 with accents and a space.
    const struct {
        std::string in, out;
    } cases[] = {
        {"/caf\xe9.dia", "/r\xe9sultat.txt"},
        {"/\xff\xfe.dia", "/\xc3.txt"},
        {"/été.dia", "/résultat ok.txt"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(doc->OnSaveDocument(dir + c.in).ok) << c.in;
        EXPECT_EQ(goniax::RunExportTxt({lab::PathText(dir + c.in), lab::PathText(dir + c.out)}), 0)
            << c.in;
        EXPECT_EQ(lab::ReadWholeFile(dir + c.out), goniax::BuildTextExport(*doc)) << c.out;
        // The temporary folder's clean-up cannot name such files: they go here.
        std::remove((dir + c.in).c_str());
        std::remove((dir + c.out).c_str());
    }
}

}  // namespace
