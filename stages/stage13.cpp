/*
 * Sets up seven sprinters over a spiked lower floor, using the shared spiked-floor plan and table
 * builder. On the first placement only, place_enemies adds the spikes and the sprinters. script
 * clears once the kills reach the quota.
 */
#include "stages/stage13.h"

namespace {

// The 7 is written out, not taken from sprinter_points, so it must be kept equal to that table's
// seven entries.
constexpr int32_t quota = quota_of(0, 7);

// A spike at each edge pit's bottom, then the lower floor spiked but for
// x 900-1099 under the gap.
constexpr auto spike_points = spiked_floor_spikes<900, 1100>();
// The three points left of x 1000 use facing 1 and the four to the right use facing 0.
constexpr unit_at sprinter_points[] = {{600, 350, 1},  {400, 350, 1},  {200, 350, 1},
                                       {1200, 350, 0}, {1400, 350, 0}, {1600, 350, 0},
                                       {1800, 350, 0}};

constexpr const char* upper_rows[] = {
    "0000000000000000000000000000000000000000",
    "0000000000000000000000000000000000000000",
    "0000000000000000000000000000000000000000",
    "0000000000000000000000000000000000000000",
    "0000000000000000000000000000000000000000",
    "0000000000000000003333000000000000000000",
    "3333333333333333333003333333333333333333",
};
// The upper floor, row 6, is open at columns 19 and 20, under a four-block bar in row 5.
constexpr auto table = spiked_floor_room(upper_rows);

}  // namespace

void stage13::build() {
  build_quota(spiked_floor_plan, table);
  use_enemy_slots<60>(spikes);
}

void stage13::place_enemies() {
  if (!first_placement()) return;
  place_all(spikes, spike_points);
  place_all(sprinters, sprinter_points);
}

void stage13::script(deer&) { clear_at_quota(quota); }
