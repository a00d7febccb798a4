#include "shared/fit/ParabolaVertex.h"

#include <cmath>

namespace lab {

bool ParabolaVertex(double x0, double y0, double x1, double y1, double x2, double y2,
                    double& xVertex, double& yVertex) {
    // Newton form about x1: y = y1 + b (x - x1) + a (x - x1)^2.
    const double h0 = x0 - x1, h2 = x2 - x1;
    const double s0 = (y0 - y1) / h0, s2 = (y2 - y1) / h2;
    const double a = (s2 - s0) / (h2 - h0);
    if (a == 0.0 || !std::isfinite(a)) return false;
    const double b = s0 - a * h0;
    const double offset = -b / (2.0 * a);
    const double x = x1 + offset;
    const double y = y1 + b * offset + a * offset * offset;
    if (!std::isfinite(x) || !std::isfinite(y)) return false;
    xVertex = x;
    yVertex = y;
    return true;
}

}  // namespace lab
