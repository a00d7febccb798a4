#pragma once

namespace lab {

// Vertex of the parabola through three points of distinct, increasing abscissas x0 < x1 < x2.
// False when the points are collinear (no vertex); the vertex is then left untouched.
bool ParabolaVertex(double x0, double y0, double x1, double y1, double x2, double y2,
                    double& xVertex, double& yVertex);

}  // namespace lab
