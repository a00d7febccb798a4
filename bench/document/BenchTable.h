#pragma once

#include <cstdint>

namespace vex {

// Shape of the bench measurement table: rows of twelve float cells.
inline constexpr int16_t TABLE_ROWS = 50;
inline constexpr int16_t TABLE_COLS = 12;

// Table columns: three (Ilaser, Vlaser, P) series, then the timed series (t, Ilaser, P).
enum Column : int16_t {
    COL_ILASER1 = 0,
    COL_VLASER1 = 1,
    COL_P1 = 2,
    COL_ILASER2 = 3,
    COL_VLASER2 = 4,
    COL_P2 = 5,
    COL_ILASER3 = 6,
    COL_VLASER3 = 7,
    COL_P3 = 8,
    COL_T = 9,
    COL_ILASER_T = 10,
    COL_P_T = 11,
};

enum GraphType : int16_t {
    GRAPH_P_I = 0,
    GRAPH_P_V = 1,
    GRAPH_V_I = 2,
    GRAPH_P_T = 3,
    GRAPH_I_T = 4,
};
inline constexpr int16_t GRAPH_TYPES = 5;

// Room of the graph set: 8 graphs of 4 curves, a curve with column NO_COLUMN being undefined.
inline constexpr int GRAPHS = 8;
inline constexpr int CURVES = 4;
inline constexpr uint8_t NO_COLUMN = 255;
inline constexpr int COEFS = 8;
inline constexpr uint8_t MAX_FIT_TYPE = 6;

// Point flag bits.
inline constexpr uint8_t PF_HIDDEN = 0x01;
inline constexpr uint8_t PF_SELECTED = 0x10;

}  // namespace vex
