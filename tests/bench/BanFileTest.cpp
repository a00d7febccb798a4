/*
 * Checks the byte layout of saved documents and how loading and saving behave when the input or
 * the path is bad. Most tests build a document in memory, turn it into bytes with SaveBytes,
 * sometimes patch those bytes at a known offset, and give them to a second document through
 * LoadBytes. The others go through real files with OnSaveDocument and OpenDocument. Part of what
 * is saved belongs to the application object, not the document, so a load is often made under a
 * separate application to show which values came from the bytes.
 */
#include <sys/stat.h>

#include <bit>
#include <cstring>
#include <fstream>
#include <limits>

#include <gtest/gtest.h>

#include "bench/document/CVexDoc.h"
#include "bench/shell/CVexApp.h"
#include "shared/core/FileIO.h"
#include "shared/core/NoValue.h"
#include "tests/support/TestPaths.h"

namespace {

using vex::CVexApp;
using vex::CVexDoc;

// The parts add up as 18 header bytes, 2400 for the table (50 rows of 12 four-byte cells), 295 for
// the curve definitions, 1600 for the flags and 2208 for the fits, 6521 in all. The 295 depends on
// the lengths of the default column names, so renaming a column changes this total.
constexpr std::size_t NEW_FILE_SIZE = 6521;
constexpr std::size_t CURVE_DEFS_AT = 18 + 2400;
// Flags and fits are located from the end of the file because the curve definitions before them
// vary in length. There are 32 entries, 8 graphs of 4 curves, and a fit takes 69 bytes: one for
// the type, four up to the coefficients, then eight doubles. That gives 6521 - 2208 = 4313, and
// the flags start 1600 earlier at 2713. Both offsets hold only for a file of the default size.
constexpr std::size_t FITS_AT = NEW_FILE_SIZE - 32 * 69;
constexpr std::size_t FLAGS_AT = FITS_AT - 32 * 50;

// Low byte first. The bytes 0xFF 0xFF combine to 65535, which the cast turns back into -1. The
// caller must make sure that at + 1 is inside the vector.
int16_t Int16At(const std::vector<uint8_t>& b, std::size_t at) {
    return static_cast<int16_t>(b[at] | (b[at + 1] << 8));
}

void PutInt16(std::vector<uint8_t>& b, std::size_t at, int16_t v) {
    b[at] = static_cast<uint8_t>(v);
    // Going through uint16_t keeps the sign out of the shift: -2 becomes 0xFFFE and its high byte
    // 0xFF.
    b[at + 1] = static_cast<uint8_t>(static_cast<uint16_t>(v) >> 8);
}

// A document with something in every saved part.
void Fill(CVexDoc& doc) {
    // The cell values are exact in binary, so the round trip can be compared with plain equality.
    doc.Cell(0, vex::COL_ILASER1) = 12.5f;
    doc.Cell(0, vex::COL_P1) = 0.75f;
    doc.Cell(7, vex::COL_P_T) = -3.25f;
    doc.Cell(49, vex::COL_VLASER3) = 1.875f;
    doc.m_graphType = vex::GRAPH_P_T;
    doc.m_curve = 2;
    doc.m_pGraphs->SetFlag(0, 1, 4, vex::PF_SELECTED | vex::PF_HIDDEN);
    // The last graph, last curve and last row together reach the far corner of the flag block, and
    // 0xA5 shows that the whole byte is kept, not just the named flags.
    doc.m_pGraphs->SetFlag(7, 3, 49, 0xA5);
    // The accented letter makes the name depend on the text conversion, since it takes one byte in
    // Windows-1252 and two in UTF-8.
    doc.m_pGraphs->SetXColumn(5, 3, vex::COL_T, "Durée(s)");
    // 6 is the highest fit type the loader accepts, and the negative value on the next line shows
    // that the sign survives.
    doc.m_pGraphs->m_fitType[2][1] = 6;
    doc.m_pGraphs->m_fitShown[2][1] = -7;
    doc.m_pGraphs->m_coef[2][1][0] = -1.25;
    doc.m_pGraphs->m_coef[2][1][7] = 3e-9;
}

TEST(BanFile, NewDocumentLayout) {
    CVexApp app;
    auto doc = CVexDoc::NewDocument(app);
    const auto b = doc->SaveBytes();
    ASSERT_EQ(b.size(), NEW_FILE_SIZE);
    // Nine 16-bit items fill the 18 header bytes. The last four, at offsets 10 to 16, are graph
    // type, curve, row count and row capacity, the same offsets the corruption cases patch.
    const int16_t head[] = {0, 0, 1, 2, 5, 0, 0, 50, 50};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(Int16At(b, 2 * i), head[i]) << "item " << i;
    uint32_t firstCell;
    // The bits are compared rather than a float, which pins the exact bytes an empty cell takes in
    // the file.
    std::memcpy(&firstCell, &b[18], 4);
    EXPECT_EQ(firstCell, 0x501502F9u);
    // Graph 0 curve 0: columns 0 and 2 with their names.
    EXPECT_EQ(b[CURVE_DEFS_AT], 0);
    // A definition is the X column byte, the Y column byte, then each name behind its length byte.
    // The X name fills offsets 3 to 12 after its length 10, so offset 13 holds the length of
    // "P(mW)", 5.
    EXPECT_EQ(b[CURVE_DEFS_AT + 1], 2);
    EXPECT_EQ(b[CURVE_DEFS_AT + 2], 10);
    EXPECT_EQ(std::string(b.begin() + CURVE_DEFS_AT + 3, b.begin() + CURVE_DEFS_AT + 13),
              "Ilaser(mA)");
    EXPECT_EQ(b[CURVE_DEFS_AT + 13], 5);
    for (std::size_t i = FLAGS_AT; i < FITS_AT; ++i) ASSERT_EQ(b[i], 0) << i;
    // First fit entry: linear, not shown, coefficients unset.
    EXPECT_EQ(b[FITS_AT], 0);
    EXPECT_EQ(Int16At(b, FITS_AT + 1), 0);
    uint64_t coef;
    std::memcpy(&coef, &b[FITS_AT + 5], 8);
    EXPECT_EQ(coef, 0x4202A05F20000000ull);
}

TEST(BanFile, RoundTripKeepsEverySavedPart) {
    CVexApp app;
    auto doc = CVexDoc::NewDocument(app);
    Fill(*doc);
    const auto saved = doc->SaveBytes();

    CVexApp other;
    auto back = CVexDoc::Create(other);
    ASSERT_TRUE(back->LoadBytes(saved));
    // Equal bytes alone would miss a part that is neither saved nor loaded, since both sides would
    // leave it out. The field checks below close that gap.
    EXPECT_EQ(back->SaveBytes(), saved);
    EXPECT_EQ(back->m_graphType, vex::GRAPH_P_T);
    EXPECT_EQ(back->m_curve, 2);
    EXPECT_EQ(back->Cell(7, vex::COL_P_T), -3.25f);
    EXPECT_EQ(back->Cell(1, 0), lab::NO_VALUE);
    EXPECT_EQ(back->m_pGraphs->GetFlag(0, 1, 4), vex::PF_SELECTED | vex::PF_HIDDEN);
    EXPECT_EQ(back->m_pGraphs->GetFlag(7, 3, 49), 0xA5);
    EXPECT_EQ(back->m_pGraphs->GetXName(5, 3), "Durée(s)");
    EXPECT_EQ(back->m_pGraphs->m_fitShown[2][1], -7);
    EXPECT_EQ(back->m_pGraphs->m_coef[2][1][7], 3e-9);
}

TEST(BanFile, LoadingReplacesTheApplicationSettings) {
    CVexApp app;
    auto doc = CVexDoc::NewDocument(app);
    // The settings are changed after the document was made and still reach the file, because
    // saving takes them from the application at that moment.
    app.m_meterType = 1;
    app.m_meterPort = 1;
    app.m_channelOrder = 0;
    app.m_averaging = 4;
    app.m_acqInterval = 9;
    const std::string path = labtest::TempDir() + "/settings.ban";
    ASSERT_TRUE(doc->OnSaveDocument(path).ok);

    CVexApp other;
    // This document takes slot 0, so the opened one must land in slot 1 and become the current
    // one.
    auto first = CVexDoc::NewDocument(other);
    lab::FileResult result;
    auto opened = CVexDoc::OpenDocument(other, path, &result);
    ASSERT_TRUE(opened) << result.message;
    EXPECT_EQ(other.m_meterType, 1);
    EXPECT_EQ(other.m_meterPort, 1);
    EXPECT_EQ(other.m_channelOrder, 0);
    EXPECT_EQ(other.m_averaging, 4);
    EXPECT_EQ(other.m_acqInterval, 9);
    EXPECT_EQ(opened->GetTitle(), "settings.ban");
    EXPECT_EQ(opened->m_docIndex, 1);
    EXPECT_EQ(other.m_curDoc, 1);
}

TEST(BanFile, ShorterDeclaredTableKeepsTheOtherRowsEmpty) {
    CVexApp app;
    auto doc = CVexDoc::NewDocument(app);
    // The two counts size different blocks: 40 rows fewer remove 40 * 48 bytes of cells, while a
    // capacity lower by 30 removes 30 * 32 bytes of flags. Row 9, set below, is the last row
    // written.
    doc->m_rowCount = 10;
    doc->m_rowCapacity = 20;
    doc->Cell(9, 3) = 4.0f;
    const auto saved = doc->SaveBytes();
    EXPECT_EQ(saved.size(), NEW_FILE_SIZE - 40 * 48 - 30 * 32);

    auto back = CVexDoc::Create(app);
    ASSERT_TRUE(back->LoadBytes(saved));
    EXPECT_EQ(back->m_rowCount, 10);
    EXPECT_EQ(back->m_rowCapacity, 20);
    EXPECT_EQ(back->Cell(9, 3), 4.0f);
    // The table in memory keeps its full 600 cells whatever the file declares, so code that
    // indexes all 50 rows stays within bounds.
    EXPECT_EQ(back->m_values.size(), 50u * 12);
    EXPECT_EQ(back->SaveBytes(), saved);
}

TEST(BanFile, BytesAfterTheLayoutAreIgnored) {
    CVexApp app;
    auto doc = CVexDoc::NewDocument(app);
    Fill(*doc);
    auto bytes = doc->SaveBytes();
    const auto saved = bytes;
    bytes.insert(bytes.end(), {1, 2, 3, 0xFF});
    auto back = CVexDoc::Create(app);
    ASSERT_TRUE(back->LoadBytes(bytes));
    EXPECT_EQ(back->SaveBytes(), saved);
}

TEST(BanFile, CurveNameInTheWideFormIsRead) {
    CVexApp app;
    auto doc = CVexDoc::NewDocument(app);
    auto bytes = doc->SaveBytes();
    // Graph 0 curve 0's X name "Ilaser(mA)" (10 bytes after its prefix) becomes UTF-16 "Iâ".
    const std::vector<uint8_t> wide = {0xFF, 0xFE, 0xFF, 2, 'I', 0, 0xE2, 0};
    // Eleven bytes, the length and ten letters, give way to eight: a three-byte marker, a count of
    // 2 characters and two little-endian 16-bit units. Saving in the narrow form then takes 3
    // bytes for this name instead of 11, hence the 8 in the size check.
    bytes.erase(bytes.begin() + CURVE_DEFS_AT + 2, bytes.begin() + CURVE_DEFS_AT + 13);
    bytes.insert(bytes.begin() + CURVE_DEFS_AT + 2, wide.begin(), wide.end());
    auto back = CVexDoc::Create(app);
    ASSERT_TRUE(back->LoadBytes(bytes));
    EXPECT_EQ(back->m_pGraphs->GetXName(0, 0), "Iâ");
    EXPECT_EQ(back->m_pGraphs->GetYName(0, 0), "P(mW)");
    EXPECT_EQ(back->SaveBytes().size(), NEW_FILE_SIZE - 8);  // written back in the narrow form

    // A wide name Windows-1252 cannot hold is written back in the wide form, whole.
    const std::vector<uint8_t> greek = {0xFF, 0xFE, 0xFF, 2, 0xA9, 0x03, 0xE5, 0x65};  // "Ω日"
    // Only eight bytes are removed here, since the vector still holds the wide name put in above.
    bytes.erase(bytes.begin() + CURVE_DEFS_AT + 2, bytes.begin() + CURVE_DEFS_AT + 10);
    bytes.insert(bytes.begin() + CURVE_DEFS_AT + 2, greek.begin(), greek.end());
    ASSERT_TRUE(back->LoadBytes(bytes));
    EXPECT_EQ(back->m_pGraphs->GetXName(0, 0), "Ω日");
    const auto saved = back->SaveBytes();
    EXPECT_EQ(saved, bytes);
    auto again = CVexDoc::Create(app);
    ASSERT_TRUE(again->LoadBytes(saved));
    EXPECT_EQ(again->m_pGraphs->GetXName(0, 0), "Ω日");
}

// Cells that hold no number are read as empty cells, and saved as such.
TEST(BanFile, NonFiniteCellsAreReadAsEmpty) {
    CVexApp app;
    auto doc = CVexDoc::NewDocument(app);
    doc->m_values[0] = 1.5f;
    auto bytes = doc->SaveBytes();
    const float odd[] = {std::numeric_limits<float>::quiet_NaN(),
                         std::numeric_limits<float>::infinity(),
                         -std::numeric_limits<float>::infinity(), -0.0f};
    // Cells 1 to 4 of row 0 are overwritten and cell 0 keeps 1.5 as a control. Negative zero is
    // finite, so it must stay a number and not become an empty cell.
    for (std::size_t k = 0; k < std::size(odd); ++k)
        std::memcpy(&bytes[18 + 4 * (1 + k)], &odd[k], 4);
    auto back = CVexDoc::Create(app);
    ASSERT_TRUE(back->LoadBytes(bytes));
    EXPECT_EQ(back->m_values[0], 1.5f);
    for (std::size_t k = 1; k <= 3; ++k) EXPECT_EQ(back->m_values[k], lab::NO_VALUE) << k;
    EXPECT_EQ(back->m_values[4], 0.0f);
    const auto saved = back->SaveBytes();
    float first;
    std::memcpy(&first, &saved[18 + 4], 4);
    EXPECT_EQ(first, lab::NO_VALUE);
}

TEST(BanFile, EveryTruncationIsRefusedAndChangesNothing) {
    CVexApp app;
    auto doc = CVexDoc::NewDocument(app);
    Fill(*doc);
    // The file carries 3 while the other application keeps 5. The interval sits in the header, so
    // a loader that applied settings as it read them would already change it on a file cut later
    // on.
    app.m_acqInterval = 3;
    const auto saved = doc->SaveBytes();
    CVexApp other;
    auto target = CVexDoc::Create(other);
    const auto before = target->SaveBytes();
    // Lengths run from 0 to one byte short of the whole, so cuts inside a number or a name are
    // covered as well as cuts between parts.
    for (std::size_t n = 0; n < saved.size(); ++n) {
        ASSERT_FALSE(target->LoadBytes(std::span(saved.data(), n))) << "length " << n;
    }
    EXPECT_EQ(target->SaveBytes(), before);
    EXPECT_EQ(other.m_acqInterval, 5);
}

struct Corruption {
    const char* what;
    std::size_t at;
    int value;
    bool asInt16;
};

TEST(BanFile, ValuesThatWouldIndexOutsideTheTablesAreRefused) {
    // Most values are the first one past a limit: 51 for 50 rows, 12 for 12 columns, 4 for 4
    // curves, 7 for the fit types. Column 254 is refused although 255 is accepted, as the end of
    // the test shows.
    const Corruption cases[] = {
        {"row count above the table", 14, 51, true},
        {"capacity above the table", 16, 51, true},
        {"capacity 200", 16, 200, true},
        {"row count above capacity", 14, 50, true},
        {"negative row count", 14, -1, true},
        {"negative capacity", 16, -2, true},
        {"graph type 5", 10, 5, true},
        {"negative graph type", 10, -1, true},
        {"curve 4", 12, 4, true},
        {"x column 12", CURVE_DEFS_AT, 12, false},
        {"y column 254", CURVE_DEFS_AT + 1, 254, false},
        {"fit type 7", FITS_AT, 7, false},
        {"last fit type 255", FITS_AT + 31 * 69, 255, false},
    };
    CVexApp app;
    auto doc = CVexDoc::NewDocument(app);
    doc->m_rowCount = 40;  // so that "row count 50" exceeds a capacity of 40
    doc->m_rowCapacity = 40;
    const auto good = doc->SaveBytes();
    const std::size_t shrink = 10 * 48 + 10 * 32;
    for (const Corruption& c : cases) {
        auto bytes = good;
        // The case offsets are those of a full 50-row file; this one is shorter before the flags.
        std::size_t at = c.at >= CURVE_DEFS_AT ? c.at - 10 * 48 : c.at;
        // Fits come after both the cells and the flags, so they move by 480 + 320 = 800 bytes,
        // from 4313 to 3513. This replaces the shift computed above and is not added to it.
        if (c.at >= FITS_AT) at = c.at - shrink;
        if (c.asInt16)
            PutInt16(bytes, at, static_cast<int16_t>(c.value));
        else
            bytes[at] = static_cast<uint8_t>(c.value);
        auto target = CVexDoc::Create(app);
        EXPECT_FALSE(target->LoadBytes(bytes)) << c.what;
        // The file says 40 rows, so a count still at 50 shows that the refused load left the
        // target as it was.
        EXPECT_EQ(target->m_rowCount, 50) << c.what;
    }
    // The same file unchanged is read, and column 255 and fit type 6 are accepted.
    auto bytes = good;
    bytes[CURVE_DEFS_AT - 10 * 48] = 255;
    bytes[FITS_AT - shrink] = 6;
    auto target = CVexDoc::Create(app);
    ASSERT_TRUE(target->LoadBytes(bytes));
    EXPECT_EQ(target->m_pGraphs->GetXColumn(0, 0), 255);
    EXPECT_EQ(target->m_pGraphs->m_fitType[0][0], 6);
}

TEST(BanFile, RefusedOrMissingFileFreesTheSlot) {
    CVexApp app;
    auto first = CVexDoc::NewDocument(app);
    const std::string dir = labtest::TempDir();
    const std::string bad = dir + "/bad.ban";
    // The temporary stream is destroyed at the end of this statement, which closes the file before
    // it is opened below.
    std::ofstream(bad, std::ios::binary) << "short";
    struct {
        std::string path;
        const char* message;
    } cases[] = {{bad, "Format de fichier inattendu."},
                 {dir + "/missing.ban", "L'ouverture du document a échoué."}};
    for (const auto& c : cases) {
        lab::FileResult result;
        EXPECT_FALSE(CVexDoc::OpenDocument(app, c.path, &result));
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.message, c.message);
        EXPECT_EQ(app.m_nDocs, 1);
        EXPECT_EQ(app.m_docs[1], nullptr);
    }
    // A slot left occupied by a failed open would push this document to index 2.
    auto next = CVexDoc::NewDocument(app);
    EXPECT_EQ(next->m_docIndex, 1);
}

TEST(BanFile, FailedSaveLeavesDocumentAndOldFile) {
    CVexApp app;
    auto doc = CVexDoc::NewDocument(app);
    const std::string dir = labtest::TempDir();
    const std::string good = dir + "/good.ban";
    ASSERT_TRUE(doc->OnSaveDocument(good).ok);
    const auto oldBytes = lab::ReadWholeFile(good);
    // The edit makes the document differ from the file, so the last comparison can tell a real
    // second save from one that wrote nothing.
    doc->Cell(0, 0) = 1.0f;
    doc->SetModifiedFlag();

    const auto result = doc->OnSaveDocument(dir + "/no/such/folder/x.ban");
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message, "L'enregistrement du document a échoué.");
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(doc->GetPathName(), good);
    EXPECT_EQ(lab::ReadWholeFile(good), oldBytes);

    ASSERT_TRUE(doc->OnSaveDocument(good).ok);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_NE(lab::ReadWholeFile(good), oldBytes);
}

// A device or a FIFO picked by mistake is refused at once, as not a document, with the reason.
TEST(BanFile, DevicesAndFifosAreRefusedWithoutBeingRead) {
    const std::string dir = labtest::TempDir();
    const std::string fifo = dir + "/tube";
    // Opening a FIFO for reading normally blocks until a writer appears, and /dev/zero has no end,
    // so reading either one as a file would hang the test.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    for (const std::string& path : {std::string("/dev/zero"), fifo}) {
        CVexApp app;
        lab::FileResult result;
        EXPECT_FALSE(CVexDoc::OpenDocument(app, path, &result)) << path;
        EXPECT_EQ(result.message, "Format de fichier inattendu.");
        EXPECT_EQ(result.detail, path + "\nce n'est pas un fichier ordinaire");
        EXPECT_EQ(app.m_nDocs, 0);
        EXPECT_EQ(app.m_acqInterval, 5);
    }
}

}  // namespace
