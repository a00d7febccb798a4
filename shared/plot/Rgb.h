#pragma once

#include <cstdint>

namespace lab {

// A colour as the drawing surfaces take it: 8 bits per component.
struct Rgb {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;

    friend constexpr bool operator==(Rgb, Rgb) = default;
};

inline constexpr Rgb RGB_BLACK{0, 0, 0};
inline constexpr Rgb RGB_WHITE{255, 255, 255};
inline constexpr Rgb RGB_BLUE{0, 0, 255};
inline constexpr Rgb RGB_GREEN{0, 255, 0};
inline constexpr Rgb RGB_GRID{127, 127, 127};
inline constexpr Rgb RGB_SELECTED{128, 128, 128};

}  // namespace lab
