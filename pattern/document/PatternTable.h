#pragma once

#include <cstdint>

namespace goniax {

// The pattern table: 500 rows of 10 float cells; curve k (1..5) keeps its angle in column
// 2(k-1) and its intensity in column 2(k-1)+1. Curve 5 is the cos^m model.
inline constexpr int16_t TABLE_ROWS = 500;
inline constexpr int16_t TABLE_STRIDE = 10;
inline constexpr int CURVES = 5;

// Regression fits of a document, each with eight coefficients.
inline constexpr int FITS = 3;
inline constexpr int COEFS = 8;
inline constexpr int32_t MAX_FIT_TYPE = 6;

}  // namespace goniax
