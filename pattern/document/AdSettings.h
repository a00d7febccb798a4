#pragma once

#include <cstdint>

namespace goniax {

class CVexApp;

// The A/D card settings of the pattern program as readings use them. The application keeps
// them as a .dia file stored them; a value outside its range (a channel beyond 7, a mode other
// than unipolar or bipolar, a count the dialog cannot choose) gives way to the program's default
// for that value, so a reading never fails because of a setting.
struct AdSettings {
    static constexpr int16_t DEFAULT_CHANNEL = 0;
    static constexpr int16_t DEFAULT_BIPOLAR = 0;
    static constexpr int16_t DEFAULT_AVG_INDEX = 3;
    static constexpr int16_t DEFAULT_AVG_COUNT = 64;
    static constexpr int16_t MAX_AVG_INDEX = 5;
    static constexpr int16_t MAX_AVG_COUNT = 2048;

    int16_t channel = DEFAULT_CHANNEL;
    int16_t bipolar = DEFAULT_BIPOLAR;
    int16_t avgIndex = DEFAULT_AVG_INDEX;
    int16_t avgCount = DEFAULT_AVG_COUNT;
};

AdSettings UsableAdSettings(const CVexApp& app);

}  // namespace goniax
