#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "shared/core/Clock.h"
#include "shared/plot/CPlot.h"
#include "shared/plot/DataWindow.h"
#include "shared/plot/RecordingDrawContext.h"
#include "tests/plot/PlotFixtures.h"

// Every primitive the engine sends for a set of representative documents of both programs,
// reduced to a fingerprint (FNV-1a over a text form of each primitive and the saved geometry).
// A change to the layout or drawing code that moves a single primitive shows up here.

namespace {

using lab::CPlot;
using Op = lab::RecordingDrawContext::Op;

constexpr float PI = 3.14159265f;
constexpr int BENCH_ROWS = 50;
constexpr int PATTERN_ROWS = 500;

std::string Describe(const Op& op) {
    std::ostringstream out;
    out << static_cast<int>(op.kind) << ' ' << op.x0 << ' ' << op.y0 << ' ' << op.x1 << ' ' << op.y1
        << ' ' << op.startX << ' ' << op.startY << ' ' << op.endX << ' ' << op.endY << " ["
        << op.text << "] " << op.pen.width << ':' << int(op.pen.colour.r) << ','
        << int(op.pen.colour.g) << ',' << int(op.pen.colour.b) << ' ' << int(op.brush.r) << ','
        << int(op.brush.g) << ',' << int(op.brush.b) << ' ' << op.font.face << ':' << op.font.height
        << ':' << op.font.weight << ' ' << int(op.textColour.r) << ',' << int(op.textColour.g)
        << ',' << int(op.textColour.b) << ' ' << op.align << ' ' << op.originX << ' ' << op.originY;
    return out.str();
}

struct Fingerprint {
    uint64_t hash = 1469598103934665603ull;
    std::size_t count = 0;

    void Add(const std::string& s) {
        for (unsigned char ch : s) {
            hash ^= ch;
            hash *= 1099511628211ull;
        }
        hash ^= 0xff;
        hash *= 1099511628211ull;
    }
};

Fingerprint Take(const lab::RecordingDrawContext& dc, const lab::DrawingState& s) {
    Fingerprint f;
    for (const Op& op : dc.Ops()) f.Add(Describe(op));
    f.count = dc.Ops().size();
    std::ostringstream state;
    state.precision(9);
    state << s.m_xMin << ' ' << s.m_xMax << ' ' << s.m_yMin << ' ' << s.m_yMax << ' ' << s.m_scaleX
          << ' ' << s.m_scaleY << ' ' << s.m_originX << ' ' << s.m_originY << ' ' << s.m_unitX
          << ' ' << s.m_unitY;
    f.Add(state.str());
    return f;
}

// ---- bench documents -------------------------------------------------------------------

struct Bench {
    labtest::TableDocument doc{BENCH_ROWS, 12, 270, 195};
    labtest::TableGraphs graphs{BENCH_ROWS};

    Bench() {
        doc.m_graphs = &graphs;
        doc.m_number = 2;
        for (int s = 0; s < 3; ++s) {
            graphs.Define(0, s, 3 * s, "Ilaser(mA)", 3 * s + 2, "P(mW)");
            graphs.Define(1, s, 3 * s + 1, "Vlaser(V)", 3 * s + 2, "P(mW)");
            graphs.Define(2, s, 3 * s, "Ilaser(mA)", 3 * s + 1, "Vlaser(V)");
        }
        graphs.Define(3, 0, 9, "t(s)", 11, "P(mW)");
        graphs.Define(4, 0, 9, "t(s)", 10, "Ilaser(mA)");
    }
    // Three laser characteristics of 40 points and a timed run of 50.
    void FillSeries() {
        for (int r = 0; r < 40; ++r)
            for (int s = 0; s < 3; ++s) {
                const float current = 2.5f * r + 1.5f * s;
                doc.Cell(r, 3 * s) = current;
                doc.Cell(r, 3 * s + 1) = 1.05f + 0.0043f * current + 0.01f * s;
                doc.Cell(r, 3 * s + 2) =
                    current < 18 ? 0.01f * current : (current - 18) * (0.42f - 0.07f * s);
            }
        for (int r = 0; r < BENCH_ROWS; ++r) {
            doc.Cell(r, 9) = 5.0f * r;
            doc.Cell(r, 10) = 61.0f + 0.8f * std::sin(0.3f * r);
            doc.Cell(r, 11) = 12.0f - 0.05f * r + 0.3f * std::cos(0.5f * r);
        }
    }
    void LineFit(int graph, int curve, double a0, double a1) {
        graphs.m_shown[graph][curve] = true;
        graphs.m_type[graph][curve] = 0;
        graphs.m_coef[graph][curve][0] = a0;
        graphs.m_coef[graph][curve][1] = a1;
    }
    void PolyFit(int graph, int curve, std::vector<double> coef, int firstRow, int lastRow) {
        graphs.m_shown[graph][curve] = true;
        graphs.m_type[graph][curve] = static_cast<int>(coef.size()) - 2;
        for (int k = 0; k < 8; ++k)
            graphs.m_coef[graph][curve][k] = k < static_cast<int>(coef.size()) ? coef[k] : 0.0;
        for (int r = firstRow; r <= lastRow; ++r)
            graphs.FlagRef(graph, curve, r) |= lab::PF_SELECTED;
    }
};

struct Drawn {
    lab::RecordingDrawContext dc;
    lab::DrawingState state;
};

struct BenchPass {
    int graph = 0;
    const char* title = "BANC DE TEST LASER: P=f(Ilaser)";
    lab::DataWindow window = {};
    float unitsPerMm = CPlot::SCREEN_UNITS_PER_MM;
    bool mark = false;
    float markX = 0, markY = 0;
};

Fingerprint DrawBench(Bench& b, const BenchPass& pass) {
    lab::RecordingDrawContext dc;
    CPlot plot(dc, b.doc, lab::BENCH_STYLE, pass.unitsPerMm);
    plot.SetWindow(pass.window.xMin, pass.window.yMin, pass.window.xMax, pass.window.yMax);
    if (plot.DrawCartesian(static_cast<int16_t>(pass.graph), pass.title) == 0) {
        if (pass.mark) plot.DrawCursorMark(lab::RGB_BLUE, pass.markX, pass.markY);
        plot.DrawFits(static_cast<int16_t>(pass.graph));
    }
    plot.SaveState();
    return Take(dc, b.doc.m_state);
}

// ---- pattern documents -----------------------------------------------------------------

struct Pattern {
    labtest::TableDocument doc{PATTERN_ROWS, 10, 280, 195};
    labtest::TableFits fits;
    int curves = 0;  // slots in use

    Pattern() { doc.m_rowCount = 0; }

    // Curve k of n points, angles from -half to +half stored at angle + 90 k, a cos^m lobe.
    void Lobe(int k, int n, float half, float m, float peak) {
        for (int r = 0; r < n; ++r) {
            const float a = -half + 2 * half * static_cast<float>(r) / static_cast<float>(n - 1);
            const float c = std::cos(a * PI / 180);
            doc.Cell(r, 2 * k) = a + 90.0f * k;
            doc.Cell(r, 2 * k + 1) = c <= 0 ? 0.0f : peak * std::pow(c, m);
        }
        doc.m_rowCount = std::max(doc.m_rowCount, n);
        curves = std::max(curves, k + 1);
    }
};

struct PatternPass {
    bool polar = false;
    lab::DataWindow window = {};
    bool mark = false;
    float markX = 0, markY = 0;
    float unitsPerMm = CPlot::SCREEN_UNITS_PER_MM;
};

Fingerprint DrawPattern(Pattern& p, const PatternPass& pass) {
    lab::RecordingDrawContext dc;
    {
        CPlot plot(dc, p.doc, lab::PATTERN_STYLE, pass.unitsPerMm);
        plot.SetWindow(pass.window.xMin, pass.window.yMin, pass.window.xMax, pass.window.yMax);
        plot.SetTitle("DIAGRAMME D'EMISSION");
        for (int k = p.curves - 1; k >= 0; --k) {
            const auto slot = static_cast<int16_t>(k);
            plot.SetXColumn(slot, static_cast<int16_t>(2 * k), "[" + std::to_string(k + 1) + "] a");
            plot.SetYColumn(slot, static_cast<int16_t>(2 * k + 1), "I" + std::to_string(k + 1));
        }
        const int16_t result =
            pass.polar ? plot.DrawPolar(PI * 0.0055555557f) : plot.DrawCartesian();
        if (result == 0 && pass.mark) {
            if (pass.polar)
                plot.DrawPolarCursorMark(lab::RGB_BLACK, pass.markX, pass.markY);
            else
                plot.DrawCursorMark(lab::RGB_BLACK, pass.markX, pass.markY);
        }
        for (int16_t f = 0; f < 3; ++f) {
            if (!p.fits.m_shown[f] || !p.fits.m_done[f]) continue;
            plot.DrawPointMark(lab::RGB_GREEN, p.fits.m_p1[f].x, p.fits.m_p1[f].y);
            plot.DrawPointMark(lab::RGB_GREEN, p.fits.m_p2[f].x, p.fits.m_p2[f].y);
            if (p.fits.m_type[f] == 0)
                plot.DrawFitLine(f, static_cast<float>(p.fits.m_coef[f][1]),
                                 static_cast<float>(p.fits.m_coef[f][0]));
            else
                plot.DrawFitCurve(f, p.fits);
        }
        plot.SaveState();
    }
    return Take(dc, p.doc.m_state);
}

void PatternFits(Pattern& p) {
    p.fits.m_done[0] = true;
    p.fits.m_type[0] = 0;
    p.fits.m_coef[0][0] = 20;
    p.fits.m_coef[0][1] = 0.6;
    p.fits.m_p1[0] = {-20, 8};
    p.fits.m_p2[0] = {40, 44};
    p.fits.m_done[1] = true;
    p.fits.m_type[1] = 2;
    const double cubic[8] = {99.5, 0.01, -0.031, 1e-5, 0, 0, 0, 0};
    for (int k = 0; k < 8; ++k) p.fits.m_coef[1][k] = cubic[k];
    p.fits.m_p1[1] = {50, 40};  // right to left: the drawing reorders them
    p.fits.m_p2[1] = {-50, 40};
}

struct Case {
    const char* name;
    std::function<Fingerprint()> draw;
    uint64_t hash;
    std::size_t count;
};

std::vector<Case> Cases() {
    return {
        {"bench P=f(Ilaser) with fits, flags and mark",
         [] {
             Bench b;
             b.FillSeries();
             b.graphs.FlagRef(0, 0, 7) |= lab::PF_HIDDEN;
             b.graphs.FlagRef(0, 2, 12) |= lab::PF_BLACK;
             b.LineFit(0, 0, -7.5, 0.42);
             b.PolyFit(0, 1, {-6.2, 0.3, 0.0009}, 12, 30);
             return DrawBench(b, {.graph = 0, .mark = true, .markX = 4.5f, .markY = 2.0f});
         },
         0x92267b9d57f0e75ull, 250},
        {"bench P=f(Vlaser)",
         [] {
             Bench b;
             b.FillSeries();
             return DrawBench(b, {.graph = 1, .title = "BANC DE TEST LASER: P=f(Vlaser)"});
         },
         0x7ad03c3b3f6d5789ull, 200},
        {"bench Vlaser=f(Ilaser) with bars and a cubic",
         [] {
             Bench b;
             b.FillSeries();
             for (int r = 20; r < 26; ++r) b.graphs.FlagRef(2, 1, r) |= lab::PF_BARS;
             b.PolyFit(2, 0, {1.05, 0.0043, 1e-6, -1e-8}, 5, 35);
             return DrawBench(b, {.graph = 2, .title = "BANC DE TEST LASER: Vlaser=f(Ilaser)"});
         },
         0x2a9945cfe169ecf8ull, 306},
        {"bench P=f(t) with a line",
         [] {
             Bench b;
             b.FillSeries();
             b.LineFit(3, 0, 12, -0.01);
             return DrawBench(b, {.graph = 3, .title = "PELTIER OFF: P=f(t)"});
         },
         0xcfd13fd5c847781ull, 167},
        {"bench Ilaser=f(t)",
         [] {
             Bench b;
             b.FillSeries();
             return DrawBench(b, {.graph = 4, .title = "PELTIER OFF: Ilaser=f(t)"});
         },
         0x25ac4925f08a14afull, 131},
        {"bench P=f(Ilaser) zoomed, printed",
         [] {
             Bench b;
             b.FillSeries();
             b.LineFit(0, 2, -5, 0.3);
             BenchPass pass{.graph = 0, .unitsPerMm = CPlot::PRINT_UNITS_PER_MM};
             pass.window = {20, 1, 70, 20};
             return DrawBench(b, pass);
         },
         0xfef691d26eeef04cull, 158},
        {"bench equal scales, negative currents",
         [] {
             Bench b;
             for (int r = 0; r < 30; ++r) {
                 b.doc.Cell(r, 0) = -40.0f + 3.0f * r;
                 b.doc.Cell(r, 2) = 0.02f * (r - 10) * (r - 10) - 3;
             }
             b.graphs.FlagRef(0, 0, 0) |= lab::PF_EQUALSCALES;
             return DrawBench(b, {.graph = 0});
         },
         0x66be3aeefda679a1ull, 184},
        {"bench polynomial fit running past the frame",
         [] {
             Bench b;
             b.FillSeries();
             b.PolyFit(0, 0, {-30, 0.1, 0.01}, 0, 39);
             return DrawBench(b, {.graph = 0});
         },
         0x76e57635a5b12598ull, 234},
        {"bench timed run flat at 400 mA",
         [] {
             Bench b;
             for (int r = 0; r < 20; ++r) {
                 b.doc.Cell(r, 9) = 5.0f * r;
                 b.doc.Cell(r, 10) = 400.0f;
             }
             return DrawBench(b, {.graph = 4, .title = "PELTIER OFF: Ilaser=f(t)"});
         },
         0x93e0d9d860c3c585ull, 107},
        {"bench timed run 30.0 to 30.39 mA",
         [] {
             Bench b;
             for (int r = 0; r < 40; ++r) {
                 b.doc.Cell(r, 9) = 5.0f * r;
                 b.doc.Cell(r, 10) = 30.0f + 0.01f * r;
             }
             return DrawBench(b, {.graph = 4, .title = "PELTIER OFF: Ilaser=f(t)"});
         },
         // "-0.10" and "-0.20" would stand 0.6 mm apart: the x step is doubled.
         0xd36ff0b9c88f80c4ull, 127},
        {"bench Vlaser=f(Ilaser) over 1.0 to 1.00009 V",
         [] {
             Bench b;
             for (int r = 0; r < 19; ++r) {
                 b.doc.Cell(r, 0) = 10.0f + 5.0f * r;
                 b.doc.Cell(r, 1) = 1.0f + 0.000005f * r;
             }
             return DrawBench(b, {.graph = 2, .title = "BANC DE TEST LASER: Vlaser=f(Ilaser)"});
         },
         0xac66f9510fd07854ull, 113},
        {"pattern cartesian, five curves, fits and mark",
         [] {
             Pattern p;
             for (int k = 0; k < 4; ++k) p.Lobe(k, 61, 60, 2.0f + k, 100 - 10.0f * k);
             p.Lobe(4, 61, 60, 3, 100);
             PatternFits(p);
             return DrawPattern(p, {.mark = true, .markX = 1.2f, .markY = 0.5f});
         },
         0xfac6a000a68e77d3ull, 917},
        {"pattern cartesian zoomed",
         [] {
             Pattern p;
             p.Lobe(0, 121, 90, 4, 100);
             p.Lobe(1, 121, 90, 8, 80);
             PatternPass pass;
             pass.window = {-40, 10, 40, 90};
             return DrawPattern(p, pass);
         },
         0x53fd6c7f94e77eadull, 128},
        {"pattern polar, -90 to 90, fits and mark",
         [] {
             Pattern p;
             p.Lobe(0, 181, 90, 2, 100);
             p.doc.Cell(40, 1) = lab::NO_VALUE;
             p.doc.Cell(90, 0) = lab::NO_VALUE;
             PatternFits(p);
             return DrawPattern(p, {.polar = true, .mark = true, .markX = 0.3f, .markY = 0.4f});
         },
         0x3940707cd9fc0d22ull, 1869},
        {"pattern polar, -30 to 30",
         [] {
             Pattern p;
             for (int r = 0; r < 61; ++r) {
                 const float a = -30.0f + r;
                 p.doc.Cell(r, 0) = a;
                 p.doc.Cell(r, 1) = 100 * std::pow(std::cos(a * PI / 180), 7.27f);
             }
             p.doc.m_rowCount = 61;
             p.curves = 1;
             return DrawPattern(p, {.polar = true});
         },
         0x80aefce85924e490ull, 603},
        {"pattern polar, two lobes, printed",
         [] {
             Pattern p;
             p.Lobe(0, 91, 45, 3, 100);
             p.Lobe(1, 91, 45, 12, 60);
             for (int r = 0; r < 91; ++r) p.doc.Cell(r, 2) -= 90;  // both around 0 degrees
             return DrawPattern(p, {.polar = true, .unitsPerMm = CPlot::PRINT_UNITS_PER_MM});
         },
         0x5e5337fa04fb9d2cull, 1485},
        {"pattern polar zoomed",
         [] {
             Pattern p;
             p.Lobe(0, 181, 90, 2, 100);
             PatternPass pass{.polar = true};
             pass.window = {60, -20, 100, 20};
             return DrawPattern(p, pass);
         },
         0x3d4d583c8e95a67full, 338},
    };
}

TEST(RecordedDrawingsTest, EveryDocumentDrawsItsRecordedPrimitives) {
    lab::ManualClock clock;
    lab::ScopedClock scoped(clock);
    for (const Case& c : Cases()) {
        const Fingerprint f = c.draw();
        EXPECT_EQ(f.count, c.count) << c.name;
        EXPECT_EQ(f.hash, c.hash) << c.name << ": 0x" << std::hex << f.hash << "ull, " << std::dec
                                  << f.count;
    }
}

}  // namespace
