#include "stages/stage13.h"

#include <array>
#include <cstddef>

namespace {

constexpr passage_plan plan{.music = 3, .background = 2, .start_x = 975, .start_y = 300,
                            .map_width = 2000, .map_height = 1000};

constexpr int32_t quota = quota_of(0, 7);

// A spike at each edge pit's bottom, then the lower floor spiked but for
// x 900-1099 under the gap.
constexpr auto spike_points = [] {
  std::array<unit_at, 36> points{};
  points[0] = {0, 825, 1};
  points[1] = {1950, 825, 1};
  for (int32_t k = 0; k < 17; ++k) {
    points[static_cast<std::size_t>(2 + k)] = {50 + 50 * k, 425, 1};
    points[static_cast<std::size_t>(19 + k)] = {1100 + 50 * k, 425, 1};
  }
  return points;
}();
constexpr unit_at sprinter_points[] = {{600, 350, 1},  {400, 350, 1},  {200, 350, 1},
                                       {1200, 350, 0}, {1400, 350, 0}, {1600, 350, 0},
                                       {1800, 350, 0}};

constexpr const char* rows[] = {
    "0000000000000000000000000000000000000000",
    "0000000000000000000000000000000000000000",
    "0000000000000000000000000000000000000000",
    "0000000000000000000000000000000000000000",
    "0000000000000000000000000000000000000000",
    "0000000000000000003333000000000000000000",
    "3333333333333333333003333333333333333333",
    "0000000000000000000000000000000000000000",
    "0000000000000000000000000000000000000000",
    "0333333333333333333333333333333333333330",
    "0333333333333333333333333333333333333330",
    "0333333333333333333333333333333333333330",
    "0333333333333333333333333333333333333330",
    "0333333333333333333333333333333333333330",
    "0333333333333333333333333333333333333330",
    "0333333333333333333333333333333333333330",
    "0333333333333333333333333333333333333330",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
};
constexpr auto table = tile_rows<40, 20>(rows);

}  // namespace

void stage13::build() {
  build_quota(plan, table);
  use_enemy_slots<60>(spikes);
}

void stage13::place_enemies() {
  if (!first_placement()) return;
  place_all(spikes, spike_points);
  place_all(sprinters, sprinter_points);
}

void stage13::script(deer&) { clear_at_quota(quota); }
