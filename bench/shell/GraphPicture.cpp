/*
 * Hands the view's graph to the shared output code as a picture and as text. The picture is a
 * callback that runs the view's OnDraw on whatever painter it is given, so it follows the same
 * drawing code as the screen. The text is built from the table columns of the current graph's
 * curves.
 */
#include "bench/shell/GraphPicture.h"

#include "bench/document/BenchPlotSource.h"
#include "bench/document/CVexDoc.h"
#include "bench/shell/BenchPlotPainter.h"
#include "bench/shell/CVexView.h"
#include "shared/core/DocumentBase.h"
#include "shared/ui/output/GraphClipboard.h"
#include "shared/ui/output/QtDrawContext.h"

namespace vex {
namespace {

constexpr int BENCH_CURVES = 4;

QString PictureTitle(const CVexView& view) {
    // A graph type without a title gives null, which becomes an empty string.
    const char* title = GraphTitle(view.GetDocument()->m_graphType);
    return title ? QString::fromUtf8(title) : QString();
}

}  // namespace

std::vector<lab::ShownCurve> BenchShownCurves(CVexDoc& doc, int16_t graph) {
    std::vector<lab::ShownCurve> curves;
    if (!doc.m_pGraphs) return curves;
    BenchPlotSource source(doc);
    // A column outside the table means that curve k does not exist in this graph, so it is left
    // out.
    const auto usable = [](int column) { return column >= 0 && column < TABLE_COLS; };
    for (int k = 0; k < BENCH_CURVES; ++k) {
        const int x = source.XColumn(graph, k);
        const int y = source.YColumn(graph, k);
        if (usable(x) && usable(y))
            curves.push_back({x, y, source.XName(graph, k), source.YName(graph, k)});
    }
    return curves;
}

lab::PaintFunction BenchViewPaint(CVexView& view) {
    // The view is captured by reference and must outlive the returned function. Its size is read
    // at each call, not when the function is made.
    return [&view](QPainter& painter) {
        view.OnDraw(painter,
                    lab::WindowPlotMapping(view.width(), view.height(), *view.GetDocument()));
    };
}

QString BenchGraphValues(const CVexView& view) {
    CVexDoc& doc = *view.GetDocument();
    BenchPlotSource source(doc);
    return lab::GraphValuesText(source, BenchShownCurves(doc, doc.m_graphType));
}

void ExportBenchSvg(CVexView& view) {
    const QString name =
        QString::fromStdString(lab::DocumentBase::FileNameOf(view.GetDocument()->GetTitle()));
    // Keeps what precedes the first dot: "diode.2.ban" becomes "diode".
    lab::ExportGraphSvg(&view, name.section(QLatin1Char('.'), 0, 0), view.size(),
                        BenchViewPaint(view));
}

void CopyBenchGraph(CVexView& view) {
    lab::CopyGraph(view.size(), PictureTitle(view), BenchViewPaint(view), BenchGraphValues(view));
}

}  // namespace vex
