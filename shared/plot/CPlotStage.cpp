#include "shared/plot/CPlot.h"

namespace lab {

bool CPlot::MeasuredSegment(int p, float X0, float Y0, float X1, float Y1, bool bars) {
    if (!m_stage.bounds) return false;
    if (p == m_stage.measuredRow || p == m_stage.measuredRow + 1) {
        PageBounds& b = *m_stage.bounds;
        b.Add(X0, Y0);
        b.Add(X1, Y1);
        if (bars) {
            // Each end's bar is 2 mm wide and stands on the x axis.
            b.Add(X0 - 1, 0);
            b.Add(X0 + 1, 0);
            b.Add(X1 - 1, 0);
            b.Add(X1 + 1, 0);
        }
    }
    return true;
}

}  // namespace lab
