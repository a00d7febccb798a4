/*
 * Draws the emission diagram by feeding the shared plot engine from the document. Two small
 * adapters expose the table and the fits, RegisterCurves() tells the engine which columns to plot,
 * and DrawPatternDocument() then draws the curves, the cursor mark and the fits in that order. The
 * sign of m_shownMask picks cartesian or polar, and its magnitude picks the curves. The document
 * is not const because the engine keeps its state in it.
 */
#include "pattern/PatternDrawing.h"

#include <cmath>
#include <cstdlib>

#include "pattern/CVexDoc.h"
#include "shared/core/CrtFormat.h"
#include "shared/plot/CPlot.h"
#include "shared/plot/PlotSource.h"
#include "shared/plot/PlotStyle.h"

namespace goniax {
namespace {

// A mask value, not a bit position: it is tested against the magnitude of m_shownMask for the last
// curve.
constexpr int kModelBit = 16;

class DocumentSource : public lab::PlotDocument {
public:
    explicit DocumentSource(CVexDoc& doc) : m_doc(doc) {}
    lab::DrawingState& State() override { return m_doc; }
    int RowCount() const override { return m_doc.m_rowCount; }
    // The table's capacity, where RowCount() gives the rows in use.
    int StoredRows() const override { return kTableRows; }
    int ColumnCount() const override { return kTableStride; }
    float Value(int row, int column) const override { return m_doc.Cell(row, column); }
    int DocumentNumber() const override { return m_doc.m_docNumber; }

private:
    CVexDoc& m_doc;
};

class FitSource : public lab::PatternFitSource {
public:
    explicit FitSource(CFitSet& fits) : m_fits(fits) {}
    bool FitShown(int fit) const override { return m_fits.m_fitShown[fit] != 0; }
    bool FitDone(int fit) const override { return m_fits.m_fitDone[fit] != 0; }
    int FitType(int fit) const override { return m_fits.m_fitType[fit]; }
    double Coefficient(int fit, int k) const override { return m_fits.m_coef[fit][k]; }
    lab::PlotPoint Point1(int fit) const override {
        return {m_fits.m_point1[fit][0], m_fits.m_point1[fit][1]};
    }
    lab::PlotPoint Point2(int fit) const override {
        return {m_fits.m_point2[fit][0], m_fits.m_point2[fit][1]};
    }
    // Writes through to the document's fit set, so the new points outlast this drawing pass.
    void SetPoints(int fit, lab::PlotPoint first, lab::PlotPoint second) override {
        m_fits.m_point1[fit][0] = first.x;
        m_fits.m_point1[fit][1] = first.y;
        m_fits.m_point2[fit][0] = second.x;
        m_fits.m_point2[fit][1] = second.y;
    }

private:
    CFitSet& m_fits;
};

void RegisterCurves(lab::CPlot& plot, const CVexDoc& doc) {
    // With -5, the magnitude 5 is binary 101 and selects slots 0 and 2, that is curves 1 and 3.
    const int shown = std::abs(doc.m_shownMask);
    for (int k = kCurves; k >= 1; --k) {
        const int slot = k - 1;
        const bool model = k == kCurves;
        // The last curve needs only its shown bit; the others must also be marked as acquired.
        const bool registered = model ? (shown & kModelBit) != 0
                                      : ((shown >> slot) & 1) && ((doc.m_acquiredMask >> slot) & 1);
        if (!registered) continue;
        const std::string& title = doc.m_curveTitle[slot];
        // Columns go in pairs: curve 3 has slot 2, so its angles are in column 4 and its values in
        // column 5.
        plot.SetXColumn(static_cast<int16_t>(slot), static_cast<int16_t>(2 * slot),
                        lab::CrtFormat("[%d] a(°)", k));
        plot.SetYColumn(static_cast<int16_t>(slot), static_cast<int16_t>(2 * slot + 1),
                        model ? title : title + doc.m_unitLabel);
    }
}

}  // namespace

bool DrawPatternDocument(lab::DrawContext& dc, float unitsPerMm, CVexDoc& doc,
                         const PatternDrawOptions& options) {
    DocumentSource source(doc);
    FitSource fits(*doc.m_pFits);
    // Declared after both sources, so it is destroyed before the objects it refers to.
    lab::CPlot plot(dc, source, lab::PATTERN_STYLE, unitsPerMm);
    // Both minima come first, then both maxima, unlike the field order in PatternDrawOptions.
    plot.SetWindow(options.zoomXMin, options.zoomYMin, options.zoomXMax, options.zoomYMax);
    plot.SetTitle("DIAGRAMME D'EMISSION");
    RegisterCurves(plot, doc);

    const bool cartesian = doc.m_shownMask > 0;
    // Four times atan(1) is pi, and the factor is about 1/180, which gives roughly 0.01745.
    const float radiansPerDegree = static_cast<float>(4.0 * std::atan(1.0) * 0.0055555557);
    const bool drawn = (cartesian ? plot.DrawCartesian() : plot.DrawPolar(radiansPerDegree)) == 0;
    if (drawn && doc.m_refX != 0 && doc.m_refY != 0) {
        if (cartesian)
            plot.DrawCursorMark(options.cursorHeld ? lab::RGB_BLUE : lab::RGB_BLACK, doc.m_markX,
                                doc.m_markY);
        else
            plot.DrawPolarCursorMark(lab::RGB_BLACK, doc.m_markX, doc.m_markY);
    }
    // Fits are drawn in both modes, even when the engine found no curve to draw.
    for (int16_t f = 0; f < kFits; ++f) {
        if (!fits.FitShown(f) || !fits.FitDone(f)) continue;
        plot.DrawPointMark(lab::RGB_GREEN, doc.m_pFits->m_point1[f][0],
                           doc.m_pFits->m_point1[f][1]);
        plot.DrawPointMark(lab::RGB_GREEN, doc.m_pFits->m_point2[f][0],
                           doc.m_pFits->m_point2[f][1]);
        // Type 0 passes coefficient 1, then coefficient 0, narrowed to float; other types hand
        // over the whole fit source.
        if (fits.FitType(f) == 0)
            plot.DrawFitLine(f, static_cast<float>(doc.m_pFits->m_coef[f][1]),
                             static_cast<float>(doc.m_pFits->m_coef[f][0]));
        else
            plot.DrawFitCurve(f, fits);
    }
    plot.SaveState();
    return drawn;
}

bool DrawPatternDocument(QPainter& painter, CVexDoc& doc, const lab::PlotMapping& mapping,
                         const PatternDrawOptions& options) {
    lab::PlotPaintPass pass(painter, mapping, doc);
    return DrawPatternDocument(pass.Context(), pass.UnitsPerMm(), doc, options);
}

}  // namespace goniax
