#pragma once

#include <string>
#include <vector>

#include "shared/plot/PlotLayout.h"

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

// A bound for absurd measures only; real labels part after two or three doublings.
inline constexpr int MAX_DOUBLINGS = 32;

// Whether two neighbouring labels of the axis, centred on their ticks, leave less than 1 mm
// free between them, which reads as one number.
bool LabelsCrowd(const AxisTicks& axis, const LabelWidth& width);

// The labelled ticks of one axis as its walk finds them, each with its page position and the
// value it shows; Labelled gives them their common decimals and texts, in drawing order (the
// run towards positive values first).
class TickWalk {
public:
    void Up(float pos, float value) {
        m_up.push_back(pos);
        m_runs.up.push_back(value);
    }
    void Down(float pos, float value) {
        m_down.push_back(pos);
        m_runs.down.push_back(value);
    }
    AxisTicks Labelled() const;

private:
    std::vector<float> m_up, m_down;
    TickRuns m_runs;
};

}  // namespace lab
