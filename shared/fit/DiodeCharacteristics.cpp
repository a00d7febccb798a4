/*
 * Turns table cells into ordered points and derives a diode's thresholds, slope efficiency, series
 * resistance and turn-on voltage from them. ComputeDiodeCharacteristics first picks the break that
 * two straight lines fit best, then refuses everything unless the upper line is clearly steeper,
 * and only then reads the three thresholds. The same break selects the points for the voltage
 * line. Points must be ordered by current, because segments are contiguous slices and range checks
 * look only at the first and last current.
 */
#include "shared/fit/DiodeCharacteristics.h"

#include <algorithm>

#include "shared/fit/ParabolaVertex.h"
#include "shared/fit/SavitzkyGolay.h"

namespace lab {

std::vector<DiodePoint> SeriesPoints(std::span<const float> cells, int columns, int rows,
                                     int firstColumn) {
    std::vector<DiodePoint> points;
    if (columns <= 0) return points;
    // Counts only complete rows: 20 cells in 7 columns give at most 2. The three series columns
    // from firstColumn on must lie within the row.
    rows = std::min<int>(rows, static_cast<int>(cells.size() / static_cast<std::size_t>(columns)));
    for (int r = 0; r < rows; ++r) {
        const float* row = cells.data() + static_cast<std::size_t>(r) * columns + firstColumn;
        if (!HasValue(row[0]) || !HasValue(row[2])) continue;
        // A missing voltage does not drop the point, since the power fits can still use it;
        // FitVoltage leaves it out later.
        points.push_back({row[0], HasValue(row[1]) ? row[1] : NO_VALUE, row[2]});
    }
    std::stable_sort(points.begin(), points.end(), [](const DiodePoint& a, const DiodePoint& b) {
        return a.current < b.current;
    });
    return points;
}

namespace {

constexpr double OHMS_PER_VOLT_PER_MA = 1000.0;

// A fitted break starts at DIODE_MIN_SEGMENT or later, which leaves 0 free to mean that none was
// found.
struct Split {
    LineFit below;
    LineFit above;
    int start = 0;  // first point above the break; 0 when no split could be fitted
};

// The break minimising the summed residual of two independent lines, each through at least
// DIODE_MIN_SEGMENT points. On a tie the earlier break wins.
Split BestSplit(std::span<const double> current, std::span<const double> power) {
    const int n = static_cast<int>(current.size());
    Split best;
    double bestResidual = 0.0;
    // b is the number of points in the lower segment: with 8 points it runs over 3, 4 and 5.
    for (int b = DIODE_MIN_SEGMENT; b + DIODE_MIN_SEGMENT <= n; ++b) {
        LineFit below, above;
        if (!FitLine(current.first(b), power.first(b), below) ||
            !FitLine(current.subspan(b), power.subspan(b), above))
            continue;
        const double residual = below.residualSquares + above.residualSquares;
        // bestResidual starts at 0, so the first break that can be fitted is taken whatever its
        // residual.
        if (best.start == 0 || residual < bestResidual) {
            best = {below, above, b};
            bestResidual = residual;
        }
    }
    return best;
}

bool InRange(double x, std::span<const double> current) {
    return x >= current.front() && x <= current.back();
}

// A threshold outside the measured currents is refused, not reported; a NaN fails both comparisons
// and is refused too.
Measure Threshold(double x, bool found, std::span<const double> current) {
    return found && InRange(x, current) ? Measure::Of(x) : Measure::Refused(Outcome::NoThreshold);
}

Measure SecondDerivativePeak(std::span<const double> current, std::span<const double> power) {
    std::vector<double> d2(current.size());
    SmoothedSecondDerivative(current, power, d2);
    int peak = -1;
    for (int i = 0; i < static_cast<int>(d2.size()); ++i)
        if (!IsNoValue(d2[i]) && (peak < 0 || d2[i] > d2[peak])) peak = i;
    // No sample has a smoothed derivative, which is a lack of points; a peak that is not positive
    // means the curve never bends upwards.
    if (peak < 0) return Measure::Refused(Outcome::TooFewPoints);
    if (!(d2[peak] > 0.0)) return Measure::Refused(Outcome::NoLasingPart);
    const int last = static_cast<int>(d2.size()) - 1;
    // A peak on the first or last smoothed sample may lie beyond the measured currents.
    if (peak == 0 || peak == last || IsNoValue(d2[peak - 1]) || IsNoValue(d2[peak + 1]))
        return Measure::Refused(Outcome::NoThreshold);
    double x = current[peak], y = d2[peak];
    ParabolaVertex(current[peak - 1], d2[peak - 1], current[peak], d2[peak], current[peak + 1],
                   d2[peak + 1], x, y);
    // The vertex refines the peak between samples, but must not leave the interval of the three
    // points it was drawn through.
    return Measure::Of(std::clamp(x, current[peak - 1], current[peak + 1]));
}

void FitVoltage(std::span<const DiodePoint> lasingPart, DiodeCharacteristics& out) {
    std::vector<double> current, voltage;
    for (const DiodePoint& p : lasingPart) {
        if (IsNoValue(p.voltage)) continue;
        current.push_back(p.current);
        voltage.push_back(p.voltage);
    }
    LineFit line;
    if (!FitLine(current, voltage, line)) {
        // Only the two voltage results are refused here; thresholds and slope efficiency do not
        // depend on the voltage.
        out.seriesResistance = out.turnOnVoltage = Measure::Refused(Outcome::NoVoltage);
        return;
    }
    // Currents are in mA, so a slope of 0.002 V/mA becomes 2 ohms. The intercept is already in
    // volts and needs no factor.
    out.seriesResistance =
        Measure::Of(line.slope * OHMS_PER_VOLT_PER_MA,
                    IsNoValue(line.slopeError) ? NO_VALUE : line.slopeError * OHMS_PER_VOLT_PER_MA);
    out.turnOnVoltage = Measure::Of(line.intercept, line.interceptError);
}

void RefuseAll(DiodeCharacteristics& out, Outcome why) {
    for (Measure& m : out.threshold) m = Measure::Refused(why);
    out.slopeEfficiency = out.seriesResistance = out.turnOnVoltage = Measure::Refused(why);
}

}  // namespace

DiodeCharacteristics ComputeDiodeCharacteristics(std::span<const DiodePoint> points) {
    DiodeCharacteristics out;
    const int n = static_cast<int>(points.size());
    if (n < DIODE_MIN_POINTS) {
        RefuseAll(out, Outcome::TooFewPoints);
        return out;
    }
    std::vector<double> current(points.size()), power(points.size());
    for (int i = 0; i < n; ++i) {
        current[i] = points[i].current;
        power[i] = points[i].power;
    }
    const Split split = BestSplit(current, power);
    if (split.start == 0) {
        RefuseAll(out, Outcome::TooFewPoints);
        return out;
    }
    // Stored before the lasing test, so the two lines can still be drawn for a series that is then
    // refused.
    out.below = split.below;
    out.lasing = split.above;
    out.lasingStart = split.start;
    const LineFit& lasing = split.above;
    // With a lower slope of 0.3 the upper one must exceed 0.6. The first test matters when the
    // lower slope is zero or negative, where the ratio alone would accept a falling or flat upper
    // line.
    if (!(lasing.slope > 0.0) || !(lasing.slope > LASING_SLOPE_RATIO * split.below.slope)) {
        RefuseAll(out, Outcome::NoLasingPart);
        return out;
    }

    double x = 0.0;
    const bool crossed = CrossLines(split.below, lasing, x);
    out.threshold[static_cast<int>(ThresholdMethod::TwoLines)] = Threshold(x, crossed, current);
    out.threshold[static_cast<int>(ThresholdMethod::SecondDerivative)] =
        SecondDerivativePeak(current, power);
    // Where the lasing line reaches zero power: slope 0.5 and intercept -10 give 20 mA. The slope
    // was found positive above, so the division is defined.
    out.threshold[static_cast<int>(ThresholdMethod::Extrapolation)] =
        Threshold(-lasing.intercept / lasing.slope, true, current);

    out.slopeEfficiency = Measure::Of(lasing.slope, lasing.slopeError);
    FitVoltage(points.subspan(static_cast<std::size_t>(split.start)), out);
    return out;
}

}  // namespace lab
