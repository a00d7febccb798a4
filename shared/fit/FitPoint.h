#pragma once

namespace lab {

// One (x, y) pair handed to the least-squares solver: two doubles, x first (16 bytes).
struct FitPoint {
    double x;
    double y;
};

static_assert(sizeof(FitPoint) == 16);

}  // namespace lab
