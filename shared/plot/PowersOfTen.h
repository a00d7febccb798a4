#pragma once

namespace lab {

// The tick and multiplier searches walk powers of ten built by repeated multiplication from
// 1e-10, so their candidates sit slightly off the exact powers; the layout depends on it.

// First candidate from 1e-9 upwards, each product rounded to float, with candidate x value > 1.
float FirstFloatPowerAbove(float value);
// The same with the candidates carried in double precision from the float 1e-10.
double FirstDoublePowerAbove(float value);
// Axis multiplier: first float candidate with |candidate x value| >= 1; 1 for a zero value.
float AxisMultiplier(float value);

}  // namespace lab
