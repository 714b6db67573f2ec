// The swordsman's duel room, fought again in the other world: an open room
// 1000 px square over a floor at y 550, a shelf at the upper left (x 0-349,
// y 200-299) and a raised block along the right half (x 500-999, y 400-549)
// where the swordsman waits. No walls: the map's edges bound it.
#pragma once

#include <cstdint>

#include "stages/stage_frame.h"

inline constexpr int32_t column8_shelf_width = 1000;
inline constexpr int32_t column8_shelf_height = 1000;

inline constexpr const char* column8_shelf_rows[] = {
    "00000000000000000000", "00000000000000000000", "00000000000000000000",
    "00000000000000000000", "22222220000000000000", "22222220000000000000",
    "00000000000000000000", "00000000000000000000", "00000000002222222222",
    "00000000002222222222", "00000000002222222222", "22222222222222222222",
    "22222222222222222222", "22222222222222222222", "22222222222222222222",
    "22222222222222222222", "22222222222222222222", "22222222222222222222",
    "22222222222222222222", "22222222222222222222",
};
inline constexpr auto column8_shelf_grid = tile_rows<20, 20>(column8_shelf_rows);
