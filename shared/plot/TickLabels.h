#pragma once

#include <string>
#include <vector>

namespace lab {

// Labels of one axis. Each run holds the values shown, starting next to the axis crossing;
// "up" runs towards positive values, "down" towards negative ones.
struct TickRuns {
    std::vector<float> up;
    std::vector<float> down;
};

// Decimals of every label of the axis: 2 ("%1.2f") unless two neighbouring labels would then
// read the same while showing different values; then the fewest that make every label showing
// a different value read differently (up to 9).
int LabelDecimals(const TickRuns& runs);

// "%1.<decimals>f" of the value.
std::string LabelText(float value, int decimals);

}  // namespace lab
