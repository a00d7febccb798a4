// Writes the documents the whole-process comparison times, and the same numbers as plain text
// for the outside tools:
//   full.ban  every bench series filled (three laser characteristics and the timed series)
//   full.dia  five curves of 500 points shown as a polar diagram
//   ban.raw, dia.raw  the tables, one row a line, "-" for an empty cell, exact float values
//   ban.dat, dia.dat  the curves as blocks of "x y" lines for gnuplot (one block per curve)
#include <cmath>
#include <cstdio>
#include <string>

#include "bench/document/CVexDoc.h"
#include "bench/shell/CVexApp.h"
#include "pattern/document/CVexDoc.h"
#include "pattern/shell/CVexApp.h"
#include "shared/core/NoValue.h"

namespace {

void WriteRaw(const std::string& path, const float* values, int rows, int cols) {
    FILE* f = std::fopen(path.c_str(), "w");
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const float v = values[r * cols + c];
            if (v == lab::NO_VALUE)
                std::fputs("-", f);
            else
                std::fprintf(f, "%.17g", static_cast<double>(v));  // exact
            std::fputc(c + 1 == cols ? '\n' : ' ', f);
        }
    std::fclose(f);
}

// Curve k uses columns xs[k], ys[k]; blocks are separated by two blank lines (gnuplot index).
void WriteBlocks(const std::string& path, const float* values, int rows, int cols, const int* xs,
                 const int* ys, int curves) {
    FILE* f = std::fopen(path.c_str(), "w");
    for (int k = 0; k < curves; ++k) {
        for (int r = 0; r < rows; ++r) {
            const float x = values[r * cols + xs[k]], y = values[r * cols + ys[k]];
            if (x != lab::NO_VALUE && y != lab::NO_VALUE)
                std::fprintf(f, "%.9g %.9g\n", static_cast<double>(x), static_cast<double>(y));
        }
        std::fputs("\n\n", f);
    }
    std::fclose(f);
}

bool MakeBench(const std::string& dir) {
    vex::CVexApp app;
    auto doc = vex::CVexDoc::NewDocument(app);
    for (int r = 0; r < vex::TABLE_ROWS; ++r) {
        for (int s = 0; s < 3; ++s) {
            const float current = 2.0f * static_cast<float>(r) + 0.3f * static_cast<float>(s);
            doc->Cell(r, 3 * s) = current;
            doc->Cell(r, 3 * s + 1) = 1.1f + 0.004f * current;
            doc->Cell(r, 3 * s + 2) =
                current < 20 ? 0.01f * current : (current - 20) * (0.5f - 0.1f * s);
        }
        const float t = 5.0f * static_cast<float>(r);
        doc->Cell(r, 9) = t;
        doc->Cell(r, 10) = 60.0f - 0.05f * t;
        doc->Cell(r, 11) = 18.0f * std::exp(-t / 400.0f);
    }
    if (!doc->OnSaveDocument(dir + "/full.ban").ok) return false;
    const float* v = doc->m_values.data();
    WriteRaw(dir + "/ban.raw", v, vex::TABLE_ROWS, vex::TABLE_COLS);
    // One file per graph, in the order of the graph numbers: P(I), P(V), V(I), P(t), I(t).
    const int px[] = {0, 3, 6}, py[] = {2, 5, 8}, vx[] = {1, 4, 7}, vy[] = {1, 4, 7};
    const int tx[] = {9}, tp[] = {11}, ti[] = {10};
    WriteBlocks(dir + "/ban0.dat", v, vex::TABLE_ROWS, vex::TABLE_COLS, px, py, 3);
    WriteBlocks(dir + "/ban1.dat", v, vex::TABLE_ROWS, vex::TABLE_COLS, vx, py, 3);
    WriteBlocks(dir + "/ban2.dat", v, vex::TABLE_ROWS, vex::TABLE_COLS, px, vy, 3);
    WriteBlocks(dir + "/ban3.dat", v, vex::TABLE_ROWS, vex::TABLE_COLS, tx, tp, 1);
    WriteBlocks(dir + "/ban4.dat", v, vex::TABLE_ROWS, vex::TABLE_COLS, tx, ti, 1);
    return true;
}

bool MakePattern(const std::string& dir) {
    goniax::CVexApp app;
    auto doc = goniax::CVexDoc::Create(app);
    const int rows = goniax::TABLE_ROWS;
    for (int r = 0; r < rows; ++r) {
        const double a = -90.0 + 180.0 * r / (rows - 1);
        const double c = std::cos(a * M_PI / 180);
        for (int k = 0; k < 5; ++k) {
            doc->Cell(r, 2 * k) = static_cast<float>(a);
            doc->Cell(r, 2 * k + 1) = static_cast<float>(100.0 * std::pow(c, 2 + 3 * k));
        }
    }
    doc->m_rowCount = doc->m_rowCapacity;
    doc->m_acquiredMask = 15;
    doc->m_shownMask = -31;  // every curve, polar
    if (!doc->OnSaveDocument(dir + "/full.dia").ok) return false;
    const float* v = doc->m_values.data();
    WriteRaw(dir + "/dia.raw", v, rows, goniax::TABLE_STRIDE);
    const int xs[] = {0, 2, 4, 6, 8}, ys[] = {1, 3, 5, 7, 9};
    WriteBlocks(dir + "/dia.dat", v, rows, goniax::TABLE_STRIDE, xs, ys, 5);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: anchor_documents DIR\n", stderr);
        return 2;
    }
    return MakeBench(argv[1]) && MakePattern(argv[1]) ? 0 : 1;
}
