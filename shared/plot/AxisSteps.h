#pragma once

namespace lab {

// The walks that place ticks, box ends and the axis crossing. They accumulate in float by
// repeated additions, so their results are the sums a float walk reaches, not exact products.

// The last of spacing, 2 spacing, ... (towards negative values when !upwards) that stays inside
// the limit, returned as the matching multiple of step times scale; 0 when the first one is
// already outside.
float BoxEnd(float spacing, float step, float limit, float scale, bool upwards);

// Coarser or finer step for the number of steps the span holds; on request doubled when the
// span holds more than 12.
float ReduceStep(float step, float span, bool doubleWhenMany);

// Data value at the axis crossing: the last step multiple below lo when the data lie above 0,
// the first above lo when they lie below 0, else 0.
float AxisOrigin(float lo, float hi, float step);

}  // namespace lab
