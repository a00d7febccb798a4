/*
 * Chooses how many decimals the tick labels of an axis need, formats them and checks whether they
 * crowd. A TickWalk first collects positions and values through Up and Down; Labelled then derives
 * one precision from all the values and formats each with it. LabelsCrowd works on finished ticks
 * and measures their texts with the caller's width function.
 */
#include "shared/plot/TickLabels.h"

#include <algorithm>
#include <utility>

#include "shared/core/CrtFormat.h"

namespace lab {
namespace {

constexpr int PLAIN_DECIMALS = 2;
constexpr int MOST_DECIMALS = 9;
constexpr float LABEL_GAP = 1.0f;  // mm

// Equal values may share a text; 0.001 and 0.002 both read "0.00" at 2 decimals and collide.
bool Collide(float a, float b, int decimals) {
    return a != b && LabelText(a, decimals) == LabelText(b, decimals);
}

bool NeighboursCollide(const TickRuns& runs) {
    for (const std::vector<float>* run : {&runs.up, &runs.down})
        for (std::size_t i = 1; i < run->size(); ++i)
            if (Collide((*run)[i - 1], (*run)[i], PLAIN_DECIMALS)) return true;
    // Both runs start next to the axis crossing, so their first values are neighbours too.
    return !runs.up.empty() && !runs.down.empty() &&
           Collide(runs.up.front(), runs.down.front(), PLAIN_DECIMALS);
}

// Whether every label showing a different value reads differently.
bool AllDistinct(const TickRuns& runs, int decimals) {
    std::vector<std::pair<std::string, float>> labels;
    for (const std::vector<float>* run : {&runs.up, &runs.down})
        for (float v : *run) labels.emplace_back(LabelText(v, decimals), v);
    // Sorting by text puts equal texts side by side, so comparing adjacent pairs is enough.
    std::sort(labels.begin(), labels.end());
    for (std::size_t i = 1; i < labels.size(); ++i)
        if (labels[i - 1].first == labels[i].first && labels[i - 1].second != labels[i].second)
            return false;
    return true;
}

}  // namespace

int LabelDecimals(const TickRuns& runs) {
    if (!NeighboursCollide(runs)) return PLAIN_DECIMALS;
    for (int d = PLAIN_DECIMALS + 1; d < MOST_DECIMALS; ++d)
        if (AllDistinct(runs, d)) return d;
    // Returned without a test, so labels may still coincide at 9 decimals.
    return MOST_DECIMALS;
}

std::string LabelText(float value, int decimals) {
    return CrtFormat("%1.*f", decimals, value);
}

bool LabelsCrowd(const AxisTicks& axis, const LabelWidth& width) {
    std::vector<std::pair<float, float>> spans;  // position, half width
    for (const Tick& t : axis.ticks) spans.emplace_back(t.pos, width(t.text) / 2);
    // The ticks come run by run, not by position. Centres 10 mm apart with half widths 4 and 5.5
    // leave 0.5 mm and crowd.
    std::sort(spans.begin(), spans.end());
    for (std::size_t i = 1; i < spans.size(); ++i)
        if (spans[i].first - spans[i - 1].first - spans[i].second - spans[i - 1].second < LABEL_GAP)
            return true;
    return false;
}

AxisTicks TickWalk::Labelled() const {
    AxisTicks axis;
    axis.decimals = LabelDecimals(m_runs);
    for (std::size_t i = 0; i < m_up.size(); ++i)
        axis.ticks.push_back({m_up[i], LabelText(m_runs.up[i], axis.decimals)});
    for (std::size_t i = 0; i < m_down.size(); ++i)
        axis.ticks.push_back({m_down[i], LabelText(m_runs.down[i], axis.decimals)});
    return axis;
}

}  // namespace lab
