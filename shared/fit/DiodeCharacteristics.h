#pragma once

#include <span>
#include <vector>

#include "shared/fit/LineFit.h"
#include "shared/fit/Measure.h"

namespace lab {

// One point of a laser-diode series: drive current (mA), diode voltage (V, NO_VALUE when the
// cell is empty) and optical power (mW).
struct DiodePoint {
    double current;
    double voltage;
    double power;
};

// The points of one series of a row-major float table of `columns` cells per row, the
// series in columns firstColumn (Ilaser), firstColumn + 1 (Vlaser) and firstColumn + 2 (P):
// the rows among the first `rows` whose current and power hold values, ordered by current
// (equal currents keep their row order).
std::vector<DiodePoint> SeriesPoints(std::span<const float> cells, int columns, int rows,
                                     int firstColumn);

enum class ThresholdMethod {
    TwoLines,          // crossing of the lines fitted below and above the best break
    SecondDerivative,  // peak of the smoothed d2P/dI2
    Extrapolation,     // the lasing line extrapolated to P = 0
};
inline constexpr int THRESHOLD_METHODS = 3;

// A series needs this many points: three on each side of the break.
inline constexpr int DIODE_MIN_POINTS = 6;
inline constexpr int DIODE_MIN_SEGMENT = 3;

// Above the break the power must rise at least this many times faster than below it for the
// upper part to count as lasing: a straight or bending-down series has no threshold.
inline constexpr double LASING_SLOPE_RATIO = 2.0;

struct DiodeCharacteristics {
    Measure threshold[THRESHOLD_METHODS];  // mA
    Measure slopeEfficiency;               // dP/dI above threshold, mW/mA, with its error
    Measure seriesResistance;              // dV/dI above threshold, ohms, with its error
    Measure turnOnVoltage;                 // V at I = 0 of that V(I) line, with its error
    // The lines either side of the break minimising the residual, for drawing; valid when
    // lasingStart > 0. Points [lasingStart, n) form the lasing part.
    LineFit below;
    LineFit lasing;
    int lasingStart = 0;
};

// Every characteristic of one series, points ordered by current (as SeriesPoints gives).
// Each value the series cannot give is refused with its reason.
DiodeCharacteristics ComputeDiodeCharacteristics(std::span<const DiodePoint> points);

}  // namespace lab
