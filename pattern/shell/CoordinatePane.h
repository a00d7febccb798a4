#pragma once

// Text of the status-bar coordinate pane of the pattern program: cartesian ("X:..., Y:..."),
// polar ("R:..., a(°):..."), and their relative forms against the reference click
// ("dX:..., dY:...", "dR:..., da(°):...").

#include <QString>

namespace goniax {

class CVexDoc;

// Polar angle of (x, y) in degrees, in [-180, 180].
double AngleDegrees(double x, double y);
// An angle or an angle difference in degrees brought into [-180, 180].
double WrapDegrees(double degrees);

// The readout for the data point (x, y) and, when hasReference, the reference (xr, yr).
QString Readout(float x, float y, bool hasReference, float xr, float yr, bool polar);

// The pane text for doc shown in a client area of the given size; empty where the client area
// gives no numbers (the pane then keeps its text).
QString CoordinateText(const CVexDoc& doc, int clientWidth, int clientHeight);

}  // namespace goniax
