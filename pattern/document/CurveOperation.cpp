/*
 * Changes one curve of the table in place: first inversion, offset and shift row by row, then
 * normalisation or its reversal over the whole column. The caller keeps normFactor with the curve
 * between calls, since it is both the divisor and the sign that the curve is normalised.
 */
#include "pattern/document/CurveOperation.h"

#include <algorithm>
#include <cmath>

#include "shared/core/NoValue.h"

namespace goniax {
namespace {

constexpr int STRIDE = 10;

NormaliseOutcome Normalise(std::span<float> table, int rows, int v, float& normFactor) {
    // A curve without intensities leaves both start values as they are, giving a factor of 1e10.
    // The NoIntensity test relies on that magnitude matching NO_VALUE.
    float smallest = 1e10f;
    float largest = -1e10f;
    for (int r = 0; r < rows; ++r) {
        const float y = table[r * STRIDE + v];
        if (!lab::HasValue(y)) continue;
        smallest = std::min(smallest, y);
        largest = std::max(largest, y);
    }
    // The largest magnitude becomes 1 and signs are kept: values from -4 to 2 give the factor 4
    // and end between -1 and 0.5.
    const float factor = std::max(std::fabs(smallest), std::fabs(largest));
    if (factor == lab::NO_VALUE) return NormaliseOutcome::NoIntensity;
    if (factor == 0.0f) return NormaliseOutcome::AllZero;
    // Stored only after both refusals, so a refused curve still counts as not normalised.
    normFactor = factor;
    for (int r = 0; r < rows; ++r) {
        float& y = table[r * STRIDE + v];
        y = lab::HasValue(y) ? lab::AsCell(y / factor) : lab::NO_VALUE;
    }
    return NormaliseOutcome::Normalised;
}

void Restore(std::span<float> table, int rows, int v, float& normFactor) {
    for (int r = 0; r < rows; ++r) {
        float& y = table[r * STRIDE + v];
        y = lab::HasValue(y) ? lab::AsCell(y * normFactor) : lab::NO_VALUE;
    }
    // Must follow the loop, which still needs the divisor; it marks the curve as no longer
    // normalised.
    normFactor = lab::NO_VALUE;
}

}  // namespace

NormaliseOutcome ApplyCurveOperation(std::span<float> table, int rows, int curve,
                                     const CurveOperation& op, float& normFactor) {
    if (curve < 0 || curve >= STRIDE / 2) return NormaliseOutcome::Unchanged;
    rows = std::clamp(rows, 0, static_cast<int>(table.size() / STRIDE));
    const int a = 2 * curve;
    const int v = a + 1;
    for (int r = 0; r < rows; ++r) {
        float& angle = table[r * STRIDE + a];
        float& intensity = table[r * STRIDE + v];
        if (!lab::HasValue(angle) || !lab::HasValue(intensity)) continue;
        // Both results start from the value read before the change, so with both boxes ticked
        // the offset wins over the inversion. A result beyond the float range is no number and
        // leaves the cell empty.
        const float read = intensity;
        if (op.invert) intensity = -read;
        if (op.addOffset) intensity = lab::AsCell(read + op.offset);
        if (op.shift) angle = lab::AsCell(angle + op.shiftDegrees);
    }
    // This step sees cells already changed above, so a new factor includes the offset. When
    // restoring, the offset is scaled as well: 0.5 with offset 0.1 and factor 4 becomes 2.4.
    const bool normalised = normFactor != lab::NO_VALUE;
    if (op.normalise && !normalised) return Normalise(table, rows, v, normFactor);
    if (!op.normalise && normalised) {
        Restore(table, rows, v, normFactor);
        return NormaliseOutcome::Restored;
    }
    // Speaks of the normalisation step alone; the loop above may have changed cells.
    return NormaliseOutcome::Unchanged;
}

}  // namespace goniax
