// The uneven land of hoppers under floating blocks in the other world,
// met twice: where the hero wakes after the sorcerer's spell (room 141)
// and again as the first room of the last chapter's high land (cell 91),
// the second time without the pair of blocks at the right end of row 3.
// The room after the first visit (142) lies in the same land and shares
// its plan and its solid ground.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "stages/passage.h"

// As a door room: no start point of its own. The room after it has the
// same plan.
inline constexpr passage_plan hopper_land_plan{.music = 10, .background = 12, .map_width = 2000,
                                               .map_height = 1000};

// A room of the land, 40 codes a column: the rows above the ground's solid
// part as given, solid from row 11 (y 550) down over the whole width.
constexpr auto hopper_land_grid(const std::array<const char*, 11>& upper_rows) {
  constexpr const char* solid = "2222222222222222222222222222222222222222";
  const char* rows[20]{};
  for (std::size_t r = 0; r < std::size(rows); ++r) {
    rows[r] = r < upper_rows.size() ? upper_rows[r] : solid;
  }
  return tile_rows<40, 20>(rows);
}

// Ground with dips and a low stretch at the right; floating blocks, a pair
// of them in row 3 at the right edge.
inline constexpr auto hopper_land_table = hopper_land_grid({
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
});

// The same land without the pair at the right edge of row 3.
inline constexpr auto hopper_land_without_pair = [] {
  constexpr std::size_t per_column = 20;
  constexpr std::size_t pair_row = 3;
  auto table = hopper_land_table;
  for (const std::size_t column : {38, 39}) table[column * per_column + pair_row] = 0;
  return table;
}();
