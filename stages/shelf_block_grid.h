// The rooftop where the killer of Mari's parents is met: a 1000 x 1000
// field of code 2 with its floor at y 550, a shelf over the left (columns
// 0-6, y 200-299) and a raised block on the right (columns 10-19, y
// 400-549) on which he waits. Met twice, years apart, on the same ground.
#pragma once

#include "stages/stage_frame.h"

inline constexpr const char* shelf_block_rows[] = {
    "00000000000000000000", "00000000000000000000", "00000000000000000000",
    "00000000000000000000", "22222220000000000000", "22222220000000000000",
    "00000000000000000000", "00000000000000000000", "00000000002222222222",
    "00000000002222222222", "00000000002222222222", "22222222222222222222",
    "22222222222222222222", "22222222222222222222", "22222222222222222222",
    "22222222222222222222", "22222222222222222222", "22222222222222222222",
    "22222222222222222222", "22222222222222222222",
};
inline constexpr auto shelf_block_table = tile_rows<20, 20>(shelf_block_rows);
inline constexpr int32_t shelf_block_width = 1000;
inline constexpr int32_t shelf_block_height = 1000;
