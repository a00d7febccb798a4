// Encoding the --render drawings as PNG: Qt's writer (libpng and zlib at their defaults) against
// lab::EncodePng (libdeflate, one thread) at several levels, on the real drawings (full polar
// diagram, bench graph). zlib-ng is not packaged by Debian 12, so it is not among them.
#include <benchmark/benchmark.h>
#include <QBuffer>
#include <QGuiApplication>
#include <QImage>

#include <cmath>
#include <cstdint>
#include <vector>

#include "bench/document/CVexDoc.h"
#include "bench/shell/BenchPlotPainter.h"
#include "bench/shell/CVexApp.h"
#include "pattern/document/CVexDoc.h"
#include "pattern/shell/CVexApp.h"
#include "pattern/shell/PatternPlotPainter.h"
#include "shared/core/PngEncoder.h"

namespace {

// A QImage made from a size and a format has undefined pixels, so it must be filled before use.
// RGB32 stores one 32-bit word per pixel, which BM_EncodePng relies on when it reads the pixels.
QImage Blank(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

QImage PolarDrawing() {
    goniax::CVexApp app;
    auto doc = goniax::CVexDoc::Create(app);
    for (int r = 0; r < goniax::TABLE_ROWS; ++r) {
        const double a = -90.0 + 180.0 * r / (goniax::TABLE_ROWS - 1);
        for (int k = 0; k < 5; ++k) {
            doc->Cell(r, 2 * k) = static_cast<float>(a);
            // The exponents are 2, 5, 8, 11 and 14, giving five lobes of decreasing width.
            doc->Cell(r, 2 * k + 1) =
                static_cast<float>(100 * std::pow(std::cos(a * M_PI / 180), 2 + 3 * k));
        }
    }
    doc->m_rowCount = doc->m_rowCapacity;
    doc->m_acquiredMask = 15;
    doc->m_shownMask = -31;
    QImage image = Blank({804, 561});
    QPainter painter(&image);
    lab::DrawingState frame = *doc;
    // Shifts the frame to start at zero while keeping its extent: a document range of -100 to 100
    // would become 0 to 200.
    frame.m_xMin = 0;
    frame.m_xMax = doc->m_xMax - doc->m_xMin;
    frame.m_yMin = 0;
    frame.m_yMax = doc->m_yMax - doc->m_yMin;
    goniax::DrawPatternDocument(painter, *doc, lab::ScreenPlotMapping(804, 561, frame));
    return image;
}

QImage BenchDrawing() {
    vex::CVexApp app;
    auto doc = vex::CVexDoc::NewDocument(app);
    for (int r = 0; r < vex::TABLE_ROWS; ++r)
        for (int s = 0; s < 3; ++s) {
            // All three series share the same currents here. Row 20 has i = 40, a second column of
            // 1.26 and third-column values of 10, 8 and 6.
            const float i = 2.0f * r;
            doc->Cell(r, 3 * s) = i;
            doc->Cell(r, 3 * s + 1) = 1.1f + 0.004f * i;
            doc->Cell(r, 3 * s + 2) = i < 20 ? 0.0f : (i - 20) * (0.5f - 0.1f * s);
        }
    QImage image = Blank({800, 601});
    QPainter painter(&image);
    // Unlike the polar drawing, this frame does not start from the document: only the two maxima
    // are set, and every other member keeps its default.
    lab::DrawingState frame;
    frame.m_xMax = doc->m_xMax - doc->m_xMin;
    frame.m_yMax = doc->m_yMax - doc->m_yMin;
    vex::DrawBenchDocument(painter, *doc, vex::GRAPH_P_I, lab::ScreenPlotMapping(800, 601, frame));
    return image;
}

// Both drawings are made on the first call, whichever is asked for, and kept until the program
// exits, so the returned reference stays valid. They are local statics because painting needs the
// application object that main creates. Callers fetch the drawing before their timed loop, which
// keeps the drawing out of the result. Any value other than 0 selects the bench graph.
const QImage& Drawing(int which) {
    static const QImage polar = PolarDrawing();
    static const QImage bench = BenchDrawing();
    return which == 0 ? polar : bench;
}

void BM_QtWriter(benchmark::State& state) {
    const QImage& image = Drawing(static_cast<int>(state.range(0)));
    QByteArray bytes;
    for (auto _ : state) {
        // Clearing also drops the storage, so every pass pays for growing the array again, and the
        // size read after the loop is that of a single PNG.
        bytes.clear();
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_QtWriter)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Args: drawing, libdeflate level.
void BM_EncodePng(benchmark::State& state) {
    const QImage& image = Drawing(static_cast<int>(state.range(0)));
    // Describes the image's own pixels by pointer, width, height and row length in bytes;
    // constBits avoids the deep copy that bits could trigger. For the 800 pixel wide drawing a row
    // is 3200 bytes.
    const lab::PixelRows rows{reinterpret_cast<const std::uint32_t*>(image.constBits()),
                              image.width(), image.height(),
                              static_cast<std::size_t>(image.bytesPerLine())};
    std::vector<std::uint8_t> bytes;
    for (auto _ : state) lab::EncodePng(rows, &bytes, static_cast<int>(state.range(1)));
    // Reported under the same name as in BM_QtWriter, so size can be weighed against time across
    // both encoders.
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
// Two drawings times five levels make ten runs.
BENCHMARK(BM_EncodePng)->ArgsProduct({{0, 1}, {1, 2, 3, 4, 6}})->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Set unconditionally, replacing any platform from the environment, and before the application
    // object reads it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
