// The uneven land of hoppers under floating blocks in the other world,
// met twice: where the hero wakes after the sorcerer's spell (room 141)
// and again as the first room of the last chapter's high land (cell 91),
// the second time without the pair of blocks at the right end of row 3.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "stages/passage.h"

// As a door room: no start point of its own.
inline constexpr passage_plan hopper_land_plan{.music = 10, .background = 12, .map_width = 2000,
                                               .map_height = 1000};

// Ground with dips and a low stretch at the right; floating blocks, a pair
// of them in row 3 at the right edge.
inline constexpr const char* hopper_land_rows[] = {
    "0000000000000000000000000000000000000000",
    "0000000000000000000000000000000000000000",
    "0000000000000000000000000000000000000000",
    "0000000000000020002200000000000000000022",
    "0000000000000000000000000000000000000000",
    "0000000000000000000000000000000000000000",
    "0000000000020002200200000000000000000000",
    "0000000020000000000000000000000000000002",
    "0000000000000000000000000000000000000000",
    "2222222222022222000022220022000000000000",
    "2222222222222222222222222222222220000000",
    "2222222222222222222222222222222222222222",
    "2222222222222222222222222222222222222222",
    "2222222222222222222222222222222222222222",
    "2222222222222222222222222222222222222222",
    "2222222222222222222222222222222222222222",
    "2222222222222222222222222222222222222222",
    "2222222222222222222222222222222222222222",
    "2222222222222222222222222222222222222222",
    "2222222222222222222222222222222222222222",
};
inline constexpr auto hopper_land_table = tile_rows<40, 20>(hopper_land_rows);

// The same land without the pair at the right edge of row 3.
inline constexpr auto hopper_land_without_pair = [] {
  constexpr std::size_t per_column = 20;
  constexpr std::size_t pair_row = 3;
  auto table = hopper_land_table;
  for (const std::size_t column : {38, 39}) table[column * per_column + pair_row] = 0;
  return table;
}();
