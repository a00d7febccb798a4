#pragma once

// For the whole-process start-up comparison (benchmarks/compare-anchors): when
// LAB_FIRST_PAINT_T0 holds the CLOCK_REALTIME nanoseconds taken just before exec, the first
// paint of a document view prints "first-paint-ms N" on standard output once that paint is
// done, and the program quits. Without the variable nothing is installed.

namespace lab {

void InstallFirstPaintClock();

}  // namespace lab
