#pragma once

#include <cstdint>
#include <span>

namespace goniax {

// Boxes ticked in the curve-operations dialog, with the values of their edits.
struct CurveOperation {
    bool invert = false;
    bool addOffset = false;
    bool shift = false;
    bool normalise = false;
    float offset = 0.0f;
    float shiftDegrees = 0.0f;
};

// What the normalisation step did to the curve.
enum class NormaliseOutcome {
    Unchanged,    // box and curve state agree: nothing to do
    Normalised,   // intensities divided by the new factor
    Restored,     // intensities multiplied back, curve no longer normalised
    NoIntensity,  // nothing to normalise: the curve holds no intensity
    AllZero,      // refused: every intensity is zero, there is no factor to divide by
};

// Applies one "Appliquer" to curve `curve` (0..4) of a row-major table of `rows` rows of ten
// cells. Invert, offset and shift act on the rows where both cells of the curve hold values;
// normalisation looks at the intensity cells alone and keeps its divisor in `normFactor`
// (NO_VALUE while the curve is not normalised).
NormaliseOutcome ApplyCurveOperation(std::span<float> table, int rows, int curve,
                                     const CurveOperation& op, float& normFactor);

}  // namespace goniax
