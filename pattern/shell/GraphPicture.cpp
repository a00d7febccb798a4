/*
 * Hands the diagram to other programs as SVG or through the clipboard. Both routes draw by calling
 * the view's OnDraw in its screen mode at the view's current size, and the copy also carries the
 * shown curves' values as text.
 */
#include "pattern/shell/GraphPicture.h"

#include <cstdlib>

#include "pattern/document/CVexDoc.h"
#include "pattern/document/PatternPlotSource.h"
#include "pattern/shell/CVexView.h"
#include "pattern/shell/PatternPlotPainter.h"
#include "shared/core/CrtFormat.h"
#include "shared/core/DocumentBase.h"
#include "shared/ui/output/GraphClipboard.h"

namespace goniax {

std::vector<lab::ShownCurve> PatternShownCurves(const CVexDoc& doc) {
    std::vector<lab::ShownCurve> curves;
    // The sign of the mask selects the polar diagram, its magnitude the curves: -5 gives 5, so
    // curves 1 and 3.
    const int shown = std::abs(static_cast<int>(doc.m_shownMask));
    for (int k = 1; k <= CURVES; ++k) {
        const int bit = 1 << (k - 1);
        const bool model = k == CURVES;
        if (!(shown & bit) || (!model && !(doc.m_acquiredMask & bit))) continue;
        const std::string& title = doc.m_curves[k - 1].m_curveTitle;
        // Each curve owns two neighbouring table columns, angle first: curve 3 reads columns 4 and
        // 5.
        curves.push_back({2 * (k - 1), 2 * (k - 1) + 1, lab::CrtFormat("[%d] a(°)", k),
                          model ? title : title + doc.m_unitLabel});
    }
    return curves;
}

lab::PaintFunction PatternViewPaint(CVexView& view) {
    // The view is captured by reference, so the function must not be called after the view is
    // gone.
    return [&view](QPainter& painter) { view.OnDraw(painter, false); };
}

QString PatternGraphValues(const CVexView& view) {
    CVexDoc& doc = *view.GetDocument();
    PatternPlotSource source(doc);
    return lab::GraphValuesText(source, PatternShownCurves(doc));
}

void ExportPatternSvg(CVexView& view) {
    const QString name =
        QString::fromStdString(lab::DocumentBase::FileNameOf(view.GetDocument()->GetTitle()));
    // The suggested name stops at the first dot: "scan.v2.dat" gives "scan".
    lab::ExportGraphSvg(&view, name.section(QLatin1Char('.'), 0, 0), view.size(),
                        PatternViewPaint(view));
}

void CopyPatternGraph(CVexView& view) {
    lab::CopyGraph(view.size(), QString::fromUtf8(DIAGRAM_TITLE), PatternViewPaint(view),
                   PatternGraphValues(view));
}

}  // namespace goniax
