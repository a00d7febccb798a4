#pragma once

#include <span>
#include <string>

namespace goniax {

// Model curve of a source emitting I = I0 * cos(a)^m, where m follows from the full angle at
// half intensity (teta-3dB, degrees).

// m = -ln 2 / ln(cos(teta-3dB / 2)), so that the intensity falls to half at +-teta-3dB / 2.
// Only meaningful for a valid teta-3dB.
double ModelExponent(float theta3dB);

// A valid teta-3dB lies strictly between 0 and 180 degrees and gives a finite, positive m.
bool IsValidTheta3dB(float theta3dB);

// The static text of the graphs dialog: "m: %1.2f".
std::string ExponentText(double m);

// Rows of the model curve: a = -30 .. +30 degrees in steps of 0.5.
inline constexpr int MODEL_ROWS = 121;

// Writes curve 5 (cells 8 and 9) of rows 0..120 of a row-major ten-cell table: angle a + 45 and
// intensity I0 * cos(a)^m. Later rows are left as they are.
void FillModelCurve(std::span<float> table, float i0, double m);

}  // namespace goniax
