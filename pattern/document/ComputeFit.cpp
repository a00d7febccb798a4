/*
 * Turns the two picked points of a fit into a range of rows, gathers that range's complete points
 * and fits a polynomial to them. PickedSpan checks the picks without changing anything; ComputeFit
 * then writes the outcome into the document's fit set.
 */
#include "pattern/document/ComputeFit.h"

#include <algorithm>
#include <vector>

#include "pattern/document/CFitSet.h"
#include "pattern/document/CVexDoc.h"
#include "pattern/document/PatternTable.h"
#include "shared/core/NoValue.h"
#include "shared/fit/FitStatistics.h"
#include "shared/plot/CellValue.h"

namespace goniax {

std::optional<FitSpan> PickedSpan(const CFitSet& fits, int f) {
    if (f < 0 || f >= FITS) return std::nullopt;
    const int xc = fits.m_pickXCol[f][0];
    const int yc = fits.m_pickYCol[f][0];
    const int r1 = fits.m_pickRow[f][0];
    const int r2 = fits.m_pickRow[f][1];
    // Both picks must name the same column pair, or the rows between them would not belong to one
    // curve.
    if (r1 == r2 || xc != fits.m_pickXCol[f][1] || yc != fits.m_pickYCol[f][1]) return std::nullopt;
    const auto inTable = [](int v, int limit) { return v >= 0 && v < limit; };
    if (!inTable(xc, TABLE_STRIDE) || !inTable(yc, TABLE_STRIDE) || !inTable(r1, TABLE_ROWS) ||
        !inTable(r2, TABLE_ROWS))
        return std::nullopt;
    // The points may be picked in either order: rows 40 and 12 give the span 12 to 40.
    return FitSpan{xc, yc, std::min(r1, r2), std::max(r1, r2)};
}

bool ComputeFit(CVexDoc& doc, int f, lab::FitStatistics* statistics) {
    CFitSet& fits = *doc.m_pFits;
    const auto span = PickedSpan(fits, f);
    if (!span) return false;

    std::vector<lab::FitPoint> points;
    points.reserve(static_cast<std::size_t>(span->Rows()));
    for (int r = span->firstRow; r <= span->lastRow; ++r) {
        const float x = doc.Cell(r, span->xCol);
        const float y = doc.Cell(r, span->yCol);
        // A row lacking either value is left out, so there can be fewer points than span->Rows().
        if (lab::IsDefinedCell(x) && lab::IsDefinedCell(y)) points.push_back({x, y});
    }

    double result[lab::FIT_COEF_COUNT];
    // Type 0 is a straight line, hence order 1, and type 2 gives order 3. The clamp keeps an odd
    // stored type within the supported orders.
    const int order = std::clamp(fits.m_fitType[f], 0, MAX_FIT_TYPE) + 1;
    lab::FitStatistics found;
    const bool ok = lab::FitPolynomialWithStatistics(points.data(), static_cast<int>(points.size()),
                                                     order, result, found);
    if (ok && statistics) *statistics = found;
    fits.m_fitDone[f] = ok ? 1 : 0;
    // A failed fit wipes the old coefficients, so they cannot be taken for a result of the new
    // span.
    for (int k = 0; k < COEFS; ++k) fits.m_coef[f][k] = ok ? result[k] : lab::NO_VALUE;
    return ok;
}

}  // namespace goniax
