#pragma once

// Text of the status-bar coordinate pane for a bench document shown in a client area of the
// given size: "[slot] X:..., Y:..." or, with a reference point, "[slot] dX:..., dY:...".

#include <QString>

namespace vex {

class CVexDoc;

// Empty where the client area gives no numbers (the pane then keeps its text).
QString CoordinateText(const CVexDoc& doc, int clientWidth, int clientHeight);

}  // namespace vex
