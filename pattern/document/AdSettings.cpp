#include "pattern/document/AdSettings.h"

#include "pattern/shell/CVexApp.h"

namespace goniax {
namespace {

int16_t Within(int16_t value, int16_t low, int16_t high, int16_t fallback) {
    return value >= low && value <= high ? value : fallback;
}

}  // namespace

AdSettings UsableAdSettings(const CVexApp& app) {
    AdSettings s;
    s.channel = Within(app.m_adChannel, 0, 7, AdSettings::DEFAULT_CHANNEL);
    s.bipolar = Within(app.m_adBipolar, 0, 1, AdSettings::DEFAULT_BIPOLAR);
    s.avgIndex =
        Within(app.m_adAvgIndex, 0, AdSettings::MAX_AVG_INDEX, AdSettings::DEFAULT_AVG_INDEX);
    s.avgCount =
        Within(app.m_adAvgCount, 1, AdSettings::MAX_AVG_COUNT, AdSettings::DEFAULT_AVG_COUNT);
    return s;
}

}  // namespace goniax
