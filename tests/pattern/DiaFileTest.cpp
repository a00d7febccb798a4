/*
 * Pins down the byte layout of a saved document and how strictly it is read back. SaveBytes writes
 * a header of four shorts, the table of cells, three fit blocks, the curve settings and titles, a
 * short tail and finally the settings that belong to the application, not to the document.
 * LoadBytes reverses this, and so also overwrites the settings of the CVexApp that owns the
 * document; a stream it refuses must leave both document and application as they were. The later
 * tests go through OpenDocument and OnSaveDocument to check messages, titles and the count of open
 * documents.
 */
#include <sys/stat.h>

#include <bit>
#include <cstring>
#include <fstream>
#include <limits>

#include <gtest/gtest.h>

#include "pattern/document/CVexDoc.h"
#include "pattern/shell/CVexApp.h"
#include "shared/core/FileIO.h"
#include "shared/core/NoValue.h"
#include "tests/support/TestPaths.h"

namespace {

using goniax::CVexApp;
using goniax::CVexDoc;

constexpr std::size_t NEW_FILE_SIZE = 20530;
// Four 2-byte header fields and 500 x 10 cells of 4 bytes come first: 8 + 20000 = 20008.
constexpr std::size_t FITS_AT = 20008;
// One fit block is nine 8-byte values (72 bytes), two points of two floats and four shorts (2 x 16
// = 32) and four closing shorts (8): 72 + 32 + 8 = 112.
constexpr std::size_t FIT_BLOCK = 112;

// The low byte comes first. The cast to int16_t brings back the sign, so FF FF reads as -1 and not
// as 65535.
int16_t Int16At(const std::vector<uint8_t>& b, std::size_t at) {
    return static_cast<int16_t>(b[at] | (b[at + 1] << 8));
}

void PutInt16(std::vector<uint8_t>& b, std::size_t at, int16_t v) {
    b[at] = static_cast<uint8_t>(v);
    b[at + 1] = static_cast<uint8_t>(static_cast<uint16_t>(v) >> 8);
}

// Copies the bytes because the stream is packed without padding: the float at settings + 4 lies at
// byte 20510, which is not a multiple of 4, so reading it through a float pointer would be
// undefined.
template <typename T>
T At(const std::vector<uint8_t>& b, std::size_t at) {
    T v;
    std::memcpy(&v, &b[at], sizeof v);
    return v;
}

// A document with something in every saved part, negative int32 fields included.
void Fill(CVexDoc& doc) {
    doc.m_rowCount = 500;
    doc.m_shownMask = -17;
    doc.m_acquiredMask = 9;
    doc.Cell(0, 0) = -30.0f;
    doc.Cell(0, 1) = 0.25f;
    doc.Cell(499, 9) = 7.5f;
    auto& f = *doc.m_pFits;
    f.m_coef[0][0] = 1.5;
    f.m_coef[1][0] = -2.5;
    f.m_coef[2][7] = 4e-7;
    f.m_point1[0][0] = 3.0f;
    f.m_point1[0][1] = 4.0f;
    f.m_point2[2][1] = -1.0f;
    f.m_pickXCol[1][0] = 2;
    f.m_pickYCol[1][1] = 9;
    f.m_pickRow[2][1] = 499;
    f.m_picked[0][1] = -3;
    f.m_fitType[1] = 6;
    f.m_picking[2] = 2;
    f.m_fitDone[0] = 1;
    f.m_fitShown[2] = 0;
    doc.m_curves[4].m_offset = -0.5f;
    doc.m_curves[1].m_shift = 10.0f;
    doc.m_curves[0].m_normFactor = 2.0f;
    doc.m_curves[3].m_doInvert = -1;
    doc.m_curves[0].m_doNormalise = 1;
    doc.m_curves[2].m_curveTitle = "[3] Diode à 25°C";
    doc.m_unitLabel = "U(V)";
    doc.m_theta3dB = 12.0f;
    doc.m_i0 = 0.8f;
}

TEST(DiaFile, NewDocumentLayout) {
    CVexApp app;
    auto doc = CVexDoc::Create(app);
    const auto b = doc->SaveBytes();
    ASSERT_EQ(b.size(), NEW_FILE_SIZE);
    EXPECT_EQ(Int16At(b, 0), 0);
    EXPECT_EQ(Int16At(b, 2), 0);
    // The row count at byte 2 is 0 in a new document, yet all 500 rows are written: the capacity
    // at byte 4 sets the size of the table.
    EXPECT_EQ(Int16At(b, 4), 500);
    EXPECT_EQ(Int16At(b, 6), 10);
    // The first and last cells are compared as bit patterns, which proves the exact bytes of an
    // empty cell and that the table ends right where the fits begin.
    EXPECT_EQ(At<uint32_t>(b, 8), 0x501502F9u);
    EXPECT_EQ(At<uint32_t>(b, FITS_AT - 4), 0x501502F9u);
    EXPECT_EQ(At<uint64_t>(b, FITS_AT), 0x4202A05F20000000ull);
    // Fit 0, points: x of point 1 and point 2, then the four picked-point shorts.
    EXPECT_EQ(Int16At(b, FITS_AT + 72 + 8), -1);
    EXPECT_EQ(Int16At(b, FITS_AT + 72 + 14), 0);
    // Last shorts of fit 0: picking, type, done, shown.
    EXPECT_EQ(Int16At(b, FITS_AT + 104), 0);
    EXPECT_EQ(Int16At(b, FITS_AT + 110), 1);
    EXPECT_EQ(Int16At(b, 20344), 0);
    EXPECT_EQ(Int16At(b, 20346), 0);
    // Curve 1: offset 0, shift 45, title "[1] ".
    EXPECT_EQ(At<float>(b, 20348), 0.0f);
    EXPECT_EQ(At<float>(b, 20352), 45.0f);
    // A title is stored as one length byte followed by its characters, so everything after the
    // titles moves with their length. The fixed offsets here hold for the default titles.
    EXPECT_EQ(b[20356], 4);
    EXPECT_EQ(std::string(b.begin() + 20357, b.begin() + 20361), "[1] ");
    // Tail: "(?)", 9, 1, then the settings block.
    const std::size_t tail = NEW_FILE_SIZE - 24 - 8 - 4;
    EXPECT_EQ(b[tail], 3);
    EXPECT_EQ(std::string(b.begin() + tail + 1, b.begin() + tail + 4), "(?)");
    EXPECT_EQ(At<float>(b, tail + 4), 9.0f);
    EXPECT_EQ(At<float>(b, tail + 8), 1.0f);
    // The settings block is 24 bytes long: two shorts, a float, five shorts, a float and a short,
    // or 4 + 4 + 10 + 4 + 2.
    const std::size_t s = NEW_FILE_SIZE - 24;
    EXPECT_EQ(Int16At(b, s), 0);
    EXPECT_EQ(Int16At(b, s + 2), 0);
    EXPECT_EQ(At<float>(b, s + 4), 360.0f);
    EXPECT_EQ(Int16At(b, s + 8), 0);
    EXPECT_EQ(Int16At(b, s + 10), 64);
    EXPECT_EQ(Int16At(b, s + 12), 3);
    EXPECT_EQ(Int16At(b, s + 14), 0);
    EXPECT_EQ(Int16At(b, s + 16), 0);
    EXPECT_EQ(At<float>(b, s + 18), 30.0f);
    EXPECT_EQ(Int16At(b, s + 22), 61);
}

TEST(DiaFile, NinthValueOfEachFitBlockIsWrittenFromNeighboursAndIgnored) {
    CVexApp app;
    auto doc = CVexDoc::Create(app);
    Fill(*doc);
    auto b = doc->SaveBytes();
    // Bytes 64 to 71 of a block repeat what follows that fit's eight coefficients in memory order:
    // the first coefficient of the next fit, or, for the last fit, the two floats of fit 0's first
    // point.
    EXPECT_EQ(At<double>(b, FITS_AT + 64), -2.5);                       // fit 1's a0
    EXPECT_EQ(At<double>(b, FITS_AT + FIT_BLOCK + 64), lab::NO_VALUE);  // fit 2's a0
    EXPECT_EQ(At<float>(b, FITS_AT + 2 * FIT_BLOCK + 64), 3.0f);        // fit 0's point 1
    EXPECT_EQ(At<float>(b, FITS_AT + 2 * FIT_BLOCK + 68), 4.0f);
    const auto saved = b;
    for (std::size_t f = 0; f < 3; ++f)
        for (std::size_t i = 0; i < 8; ++i) b[FITS_AT + f * FIT_BLOCK + 64 + i] ^= 0x5A;
    // The altered bytes must load without complaint and leave no trace: saving again derives them
    // afresh from the neighbouring values, which gives the first stream back.
    auto back = CVexDoc::Create(app);
    ASSERT_TRUE(back->LoadBytes(b));
    EXPECT_EQ(back->SaveBytes(), saved);
}

TEST(DiaFile, RoundTripKeepsEverySavedPartAndSignExtends) {
    CVexApp app;
    auto doc = CVexDoc::Create(app);
    Fill(*doc);
    const auto saved = doc->SaveBytes();
    CVexApp other;
    auto back = CVexDoc::Create(other);
    ASSERT_TRUE(back->LoadBytes(saved));
    EXPECT_EQ(back->SaveBytes(), saved);
    EXPECT_EQ(back->m_shownMask, -17);
    EXPECT_EQ(back->m_acquiredMask, 9);
    EXPECT_EQ(back->m_rowCount, 500);
    EXPECT_EQ(back->Cell(499, 9), 7.5f);
    // The field is wider in memory than the two bytes it has in the stream: -3 is stored as FD FF
    // and has to come back as -3, not as 65533.
    EXPECT_EQ(back->m_pFits->m_picked[0][1], -3);
    EXPECT_EQ(back->m_pFits->m_pickRow[0][0], -1);
    EXPECT_EQ(back->m_pFits->m_pickRow[2][1], 499);
    EXPECT_EQ(back->m_pFits->m_coef[2][7], 4e-7);
    EXPECT_EQ(back->m_curves[3].m_doInvert, -1);
    EXPECT_EQ(back->m_curves[2].m_curveTitle, "[3] Diode à 25°C");
    EXPECT_EQ(back->m_unitLabel, "U(V)");
    EXPECT_EQ(back->m_theta3dB, 12.0f);
    // Not saved: they keep their reset values.
    EXPECT_EQ(back->m_pFits->m_curFit, 0);
    EXPECT_EQ(back->m_pFits->m_pickTolerance, 0.02f);
}

TEST(DiaFile, DocumentSavedBeforeAcquisitionReopensIntact) {
    CVexApp app;
    auto doc = CVexDoc::Create(app);
    doc->m_theta3dB = 20.0f;
    doc->m_curves[4].m_curveTitle = "modèle";
    const std::string path = labtest::TempDir() + "/vide.dia";
    ASSERT_TRUE(doc->OnSaveDocument(path).ok);
    lab::FileResult r;
    auto back = CVexDoc::OpenDocument(app, path, &r);
    ASSERT_TRUE(back) << r.message;
    // A row count of 0 is legal, and the empty cells are still stored and read back in full.
    EXPECT_EQ(back->m_rowCount, 0);
    for (float v : back->m_values) ASSERT_EQ(v, lab::NO_VALUE);
    EXPECT_EQ(back->m_theta3dB, 20.0f);
    EXPECT_EQ(back->m_curves[4].m_curveTitle, "modèle");
}

TEST(DiaFile, OpeningReplacesTheApplicationSettings) {
    CVexApp app;
    app.m_meterPort = 1;
    app.m_meterType = 1;
    app.m_axisSpeed = 120.0f;
    app.m_adChannel = 5;
    app.m_adAvgCount = 16;
    app.m_adAvgIndex = 2;
    app.m_adBipolar = 1;
    app.m_detector = 1;
    app.m_scanHalfAngle = 45.5f;
    app.m_scanPoints = 121;
    auto doc = CVexDoc::Create(app);
    const auto saved = doc->SaveBytes();
    // The second application starts from its own defaults, so the values checked below must have
    // arrived through the loaded bytes.
    CVexApp other;
    auto back = CVexDoc::Create(other);
    ASSERT_TRUE(back->LoadBytes(saved));
    EXPECT_EQ(other.m_meterPort, 1);
    EXPECT_EQ(other.m_meterType, 1);
    EXPECT_EQ(other.m_axisSpeed, 120.0f);
    EXPECT_EQ(other.m_adChannel, 5);
    EXPECT_EQ(other.m_adAvgCount, 16);
    EXPECT_EQ(other.m_adAvgIndex, 2);
    EXPECT_EQ(other.m_adBipolar, 1);
    EXPECT_EQ(other.m_detector, 1);
    EXPECT_EQ(other.m_scanHalfAngle, 45.5f);
    EXPECT_EQ(other.m_scanPoints, 121);
}

TEST(DiaFile, SmallerDeclaredTableIsReadAsDeclared) {
    CVexApp app;
    auto doc = CVexDoc::Create(app);
    doc->m_rowCapacity = 3;
    doc->m_rowCount = 3;
    doc->m_nCols = 4;
    doc->Cell(2, 3) = 1.0f;
    doc->Cell(2, 4) = 9.0f;  // beyond the declared columns: not saved
    const auto saved = doc->SaveBytes();
    // The 20000 bytes of the full table give way to 3 x 4 cells of 4 bytes: 20530 - 20000 + 48 =
    // 578.
    EXPECT_EQ(saved.size(), NEW_FILE_SIZE - 20000 + 3 * 4 * 4);
    auto back = CVexDoc::Create(app);
    ASSERT_TRUE(back->LoadBytes(saved));
    EXPECT_EQ(back->m_rowCapacity, 3);
    EXPECT_EQ(back->m_nCols, 4);
    EXPECT_EQ(back->Cell(2, 3), 1.0f);
    EXPECT_EQ(back->Cell(2, 4), lab::NO_VALUE);
    // The smaller size governs only what is stored. In memory the table keeps its 500 x 10 cells,
    // so a cell outside the declared part can still be addressed and reads as empty.
    EXPECT_EQ(back->m_values.size(), 5000u);
}

TEST(DiaFile, RowsPastASmallerDeclaredTableAreSavedAndReopen) {
    // A 61-point paste into a document read from a 60-row file: every row in use is saved.
    CVexApp app;
    auto doc = CVexDoc::Create(app);
    doc->m_rowCapacity = 60;
    doc->m_rowCount = 61;
    doc->Cell(59, 0) = 3.0f;
    doc->Cell(60, 0) = 4.0f;
    doc->Cell(61, 0) = 5.0f;  // beyond the rows in use: not saved
    const auto saved = doc->SaveBytes();
    EXPECT_EQ(Int16At(saved, 2), 61);
    // The stored capacity is raised from 60 to the 61 rows in use, so the header agrees with the
    // number of rows that follow it.
    EXPECT_EQ(Int16At(saved, 4), 61);
    auto back = CVexDoc::Create(app);
    ASSERT_TRUE(back->LoadBytes(saved));
    EXPECT_EQ(back->m_rowCount, 61);
    EXPECT_EQ(back->Cell(59, 0), 3.0f);
    EXPECT_EQ(back->Cell(60, 0), 4.0f);
    EXPECT_EQ(back->Cell(61, 0), lab::NO_VALUE);

    // A file whose row count is above the rows it stores opens; the rows it lacks are empty.
    auto small = CVexDoc::Create(app);
    small->m_rowCapacity = 100;
    small->m_rowCount = 100;
    small->Cell(99, 0) = 4.0f;
    auto bytes = small->SaveBytes();
    // Only the row count is patched; the stream still holds 100 rows. The reader has to go by the
    // capacity when it takes cells, or it would read the fit blocks as table rows.
    PutInt16(bytes, 2, 500);
    auto opened = CVexDoc::Create(app);
    ASSERT_TRUE(opened->LoadBytes(bytes));
    EXPECT_EQ(opened->m_rowCapacity, 100);
    EXPECT_EQ(opened->m_rowCount, 500);
    EXPECT_EQ(opened->Cell(99, 0), 4.0f);
    EXPECT_EQ(opened->Cell(100, 0), lab::NO_VALUE);
    EXPECT_EQ(opened->Cell(499, 9), lab::NO_VALUE);
}

// Cells that hold no number are read as empty cells.
TEST(DiaFile, NonFiniteCellsAreReadAsEmpty) {
    CVexApp app;
    auto doc = CVexDoc::Create(app);
    doc->m_rowCount = 500;
    doc->Cell(0, 0) = 1.5f;
    auto bytes = doc->SaveBytes();
    const float odd[] = {std::numeric_limits<float>::quiet_NaN(),
                         std::numeric_limits<float>::infinity(),
                         -std::numeric_limits<float>::infinity(), -0.0f};
    // Overwrites cells 1 to 4 of the first row, just after the 8-byte header and cell 0, which
    // stays 1.5 as a control.
    for (std::size_t k = 0; k < std::size(odd); ++k)
        std::memcpy(&bytes[8 + 4 * (1 + k)], &odd[k], 4);
    auto back = CVexDoc::Create(app);
    ASSERT_TRUE(back->LoadBytes(bytes));
    EXPECT_EQ(back->Cell(0, 0), 1.5f);
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(back->Cell(0, c), lab::NO_VALUE) << c;
    // Negative zero is a number, so it is kept and compares equal to 0.
    EXPECT_EQ(back->Cell(0, 4), 0.0f);
    // The NaN is replaced while loading, so a later save writes the empty value and does not pass
    // the NaN on.
    EXPECT_EQ(At<float>(back->SaveBytes(), 8 + 4), lab::NO_VALUE);
}

TEST(DiaFile, EveryTruncationIsRefusedAndChangesNothing) {
    CVexApp app;
    app.m_scanPoints = 7;
    auto doc = CVexDoc::Create(app);
    Fill(*doc);
    const auto saved = doc->SaveBytes();
    CVexApp other;
    auto target = CVexDoc::Create(other);
    const auto before = target->SaveBytes();
    // Tries each shorter length from 0 up, with one and the same target, so a change made by a
    // single refused load would still show in the comparison after the loop.
    for (std::size_t n = 0; n < saved.size(); ++n)
        ASSERT_FALSE(target->LoadBytes(std::span(saved.data(), n))) << "length " << n;
    EXPECT_EQ(target->SaveBytes(), before);
    // The settings are the last block of the stream, so a cut inside them is noticed after all
    // else has been read. Nothing may be applied until the whole stream has been accepted, or the
    // 7 would replace the 61 here.
    EXPECT_EQ(other.m_scanPoints, 61);
}

TEST(DiaFile, ValuesThatWouldIndexOutsideTheTablesAreRefused) {
    const std::size_t pts = FITS_AT + 72;  // fit 0, point x block
    // Each case spoils one short of a good stream. A row count of 501 fails because the table has
    // 500 rows, not because of the stored capacity: 500 over 100 stored rows opens in an earlier
    // test. For the picked columns -1 is the reset value and is accepted, so the first bad value
    // below the range is -2.
    const struct {
        const char* what;
        std::size_t at;
        int16_t value;
    } cases[] = {
        {"row capacity 501", 4, 501},
        {"negative row capacity", 4, -1},
        {"11 columns", 6, 11},
        {"negative column count", 6, -3},
        {"row count above capacity", 2, 501},
        {"negative row count", 2, -500},
        {"picked x column 10", pts + 8, 10},
        {"picked y column -2", pts + 10, -2},
        {"picked row 500", pts + 12, 500},
        {"picked row of point 2 -5", pts + 16 + 12, -5},
        {"picking 3", FITS_AT + 104, 3},
        {"fit type 7", FITS_AT + 106, 7},
        {"last fit type -1", FITS_AT + 2 * FIT_BLOCK + 106, -1},
    };
    CVexApp app;
    auto doc = CVexDoc::Create(app);
    doc->m_rowCount = 500;
    const auto good = doc->SaveBytes();
    for (const auto& c : cases) {
        auto bytes = good;
        PutInt16(bytes, c.at, c.value);
        auto target = CVexDoc::Create(app);
        EXPECT_FALSE(target->LoadBytes(bytes)) << c.what;
        // The good stream carries a row count of 500, so a 0 here shows that the refused load did
        // not get as far as changing the document.
        EXPECT_EQ(target->m_rowCount, 0) << c.what;
    }
    // Bytes after the stream are ignored; limits themselves are accepted.
    auto bytes = good;
    PutInt16(bytes, pts + 12, 499);
    PutInt16(bytes, FITS_AT + 106, 6);
    PutInt16(bytes, FITS_AT + 104, 2);
    bytes.insert(bytes.end(), 40, 0xEE);
    auto target = CVexDoc::Create(app);
    ASSERT_TRUE(target->LoadBytes(bytes));
    EXPECT_EQ(target->m_pFits->m_pickRow[0][0], 499);
    EXPECT_EQ(target->m_pFits->m_fitType[0], 6);
}

TEST(DiaFile, FailuresOfOpenAndSave) {
    CVexApp app;
    const std::string dir = labtest::TempDir();
    std::ofstream(dir + "/bad.dia", std::ios::binary) << "bad";
    const struct {
        std::string path;
        const char* message;
    } cases[] = {{dir + "/bad.dia", "Format de fichier inattendu."},
                 {dir + "/none.dia", "L'ouverture du document a échoué."}};
    for (const auto& c : cases) {
        lab::FileResult r;
        EXPECT_FALSE(CVexDoc::OpenDocument(app, c.path, &r));
        EXPECT_EQ(r.message, c.message);
        // A failed open must give its place back, or a few bad files would use up the limit on
        // open documents.
        EXPECT_EQ(app.m_nDocs, 0);
    }
    auto doc = CVexDoc::Create(app);
    const auto r = doc->OnSaveDocument(dir + "/no/folder/x.dia");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "L'enregistrement du document a échoué.");
    // The two failed opens took numbers 0 and 1, so this document is number 2. The failed save
    // leaves its title and its empty path alone.
    EXPECT_EQ(doc->GetTitle(), "SansNom2");
    EXPECT_EQ(doc->GetPathName(), "");
}

// A device or a FIFO picked by mistake is refused at once, as not a document, with the reason.
TEST(DiaFile, DevicesAndFifosAreRefusedWithoutBeingRead) {
    const std::string dir = labtest::TempDir();
    const std::string fifo = dir + "/tube";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    // Reading /dev/zero never reaches an end, and a plain open of a FIFO without a writer blocks,
    // so the kind of file has to be settled before either can happen. Otherwise this test would
    // hang instead of failing.
    for (const std::string& path : {std::string("/dev/zero"), fifo}) {
        CVexApp app;
        lab::FileResult result;
        EXPECT_FALSE(CVexDoc::OpenDocument(app, path, &result)) << path;
        EXPECT_EQ(result.message, "Format de fichier inattendu.");
        EXPECT_EQ(result.detail, path + "\nce n'est pas un fichier ordinaire");
        EXPECT_EQ(app.m_nDocs, 0);
        EXPECT_EQ(app.m_scanPoints, 61);
    }
}

}  // namespace
