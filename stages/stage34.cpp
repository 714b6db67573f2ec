#include "stages/stage34.h"

#include <iterator>

namespace {

constexpr passage_plan plan{.music = 3, .background = 1, .start_x = 50, .start_y = 400,
                            .map_width = 1000, .map_height = 1000};

// In the battlements' gaps, in the ledge's notch, and the last two in the
// caves; placed once and again.
constexpr unit_at worm_points[] = {{50, 200, 0},  {300, 200, 0}, {600, 200, 0},
                                   {850, 300, 0}, {400, 750, 0}, {650, 700, 0}};
constexpr int32_t group = std::size(worm_points);
constexpr int32_t quota = quota_of(0, 2 * group);

// Battlements over columns 0-14 (merlons on row 4), a notched ledge on the
// right, the ground from y 450 with a shaft at columns 1-2 down into the
// left cave and one at columns 15-16 down into the right cave, each with
// blocks to climb back out on, solid from y 800.
constexpr const char* rows[] = {
    "00000000000000000000", "00000000000000000000", "00000000000000000000",
    "00000000000000000000", "30030300300300300000", "33333333333333300000",
    "00000000000000003003", "00000000000000003333", "00000000000000000000",
    "30033333333333300333", "30033333333333300333", "33000000003333330333",
    "30000000003333300333", "30300000003330003333", "30030000003330000333",
    "30000000003333333333", "33333333333333333333", "33333333333333333333",
    "33333333333333333333", "33333333333333333333",
};
constexpr auto table = tile_rows<20, 20>(rows);

}  // namespace

void stage34::build() {
  build_quota(plan, table);
  use_enemy_slots<12>(worms);
}

void stage34::place_enemies() {
  if (first_placement()) place_all(worms, worm_points);
  place_wave(group, group, worms, worm_points);
}

void stage34::script(deer&) { clear_at_quota(quota); }
