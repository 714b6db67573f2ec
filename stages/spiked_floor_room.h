// What cells 13 and 17 share: a 2000 x 1000 room entered on its upper
// floor (top at y 300), over a lower floor (top at y 450) with a one-cell
// pit at each edge. The lower floor is spiked but for the stretch under
// the upper floor's gap, and each pit has a spike at its bottom.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "stages/passage.h"
#include "stages/stage_frame.h"

inline constexpr passage_plan spiked_floor_plan{.music = 3, .background = 2, .start_x = 975,
                                                .start_y = 300, .map_width = 2000,
                                                .map_height = 1000};

// The room as its tile table: the room's own seven top rows (the upper
// floor the last of them), then the lower floor and its pits.
constexpr auto spiked_floor_room(const char* const (&upper_rows)[7]) {
  constexpr const char* open = "0000000000000000000000000000000000000000";
  constexpr const char* pitted = "0333333333333333333333333333333333333330";
  constexpr const char* solid = "3333333333333333333333333333333333333333";
  const char* const rows[] = {
      upper_rows[0], upper_rows[1], upper_rows[2], upper_rows[3], upper_rows[4],
      upper_rows[5], upper_rows[6], open,          open,          pitted,
      pitted,        pitted,        pitted,        pitted,        pitted,
      pitted,        pitted,        solid,         solid,         solid,
  };
  return tile_rows<40, 20>(rows);
}

// The spikes: one at each pit's bottom, then the lower floor from the left
// pit to GapLeft and from GapRight to the right pit, left to right.
template <int32_t GapLeft, int32_t GapRight>
constexpr auto spiked_floor_spikes() {
  constexpr int32_t cell = 50;
  constexpr int32_t right_pit = 1950;
  constexpr auto left_count = static_cast<std::size_t>((GapLeft - cell) / cell);
  constexpr auto right_count = static_cast<std::size_t>((right_pit - GapRight) / cell);
  std::array<unit_at, 2 + left_count + right_count> points{};
  points[0] = {0, 825, 1};
  points[1] = {right_pit, 825, 1};
  for (std::size_t k = 0; k < left_count; ++k) {
    points[2 + k] = {cell + cell * static_cast<int32_t>(k), 425, 1};
  }
  for (std::size_t k = 0; k < right_count; ++k) {
    points[2 + left_count + k] = {GapRight + cell * static_cast<int32_t>(k), 425, 1};
  }
  return points;
}
