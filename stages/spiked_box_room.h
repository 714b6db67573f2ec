// What cells 30 and 31 share: the start on a block over a spiked ground,
// and the ladder of still platforms up the right edge into the top box,
// the only way in.
#pragma once

#include <array>
#include <cstddef>

#include "stages/passage.h"

inline constexpr passage_plan spiked_box_room_plan{
    .music = 3, .background = 2, .start_x = 0, .start_y = 750,
    .map_width = 1000, .map_height = 1000};

// The whole ground but under the start block.
inline constexpr auto spiked_box_room_spikes = [] {
  std::array<unit_at, 19> points{};
  for (std::size_t k = 0; k < points.size(); ++k) {
    points[k] = {50 + 50 * static_cast<int32_t>(k), 825, 1};
  }
  return points;
}();

inline constexpr unit_at spiked_box_room_ladder[] = {
    {950, 550, 1}, {950, 450, 1}, {950, 350, 1}, {950, 250, 1}};
