/*
 * Writes both points of a fit as x, y pairs; an index outside 0..FITS-1 writes to fit 0.
 */
#include "pattern/document/PatternPlotSource.h"

namespace goniax {

void PatternFitAdapter::SetPoints(int fit, lab::PlotPoint first, lab::PlotPoint second) {
    const int f = Fit(fit);
    m_fits.m_point1[f][0] = first.x;
    m_fits.m_point1[f][1] = first.y;
    m_fits.m_point2[f][0] = second.x;
    m_fits.m_point2[f][1] = second.y;
}

}  // namespace goniax
