#pragma once

#include "shared/plot/Rgb.h"

namespace lab {

inline constexpr Rgb BENCH_COLOURS[6] = {{255, 0, 0},   {0, 128, 0},   {0, 0, 128},
                                         {221, 86, 13}, {255, 0, 255}, {0, 0, 0}};
inline constexpr Rgb PATTERN_COLOURS[10] = {
    {255, 0, 0},    {0, 0, 255},    {0, 255, 0},    {61, 190, 200}, {192, 58, 203},
    {213, 217, 45}, {237, 104, 24}, {169, 92, 164}, {128, 0, 0},    {0, 0, 128}};

// What the two programs draw differently; everything else is shared by the engine.
struct PlotStyle {
    bool filledFrames;          // frame and axis box as filled boxes instead of four lines
    bool numberedOwnerLine;     // "(n) Vexlab" with the document number instead of "Vexlab"
    bool numberedAxisNames;     // axis names prefixed with the slot number
    bool equalScalesFlag;       // the equal-scales point flag is honoured
    bool doubleStepCandidates;  // tick-step powers of ten carried in double precision
    const Rgb* colours;
    int colourCount;

    Rgb SlotColour(int slot) const { return colours[slot % colourCount]; }
};

inline constexpr PlotStyle BENCH_STYLE{false, true, true, true, false, BENCH_COLOURS, 6};
inline constexpr PlotStyle PATTERN_STYLE{true, false, false, false, true, PATTERN_COLOURS, 10};

}  // namespace lab
