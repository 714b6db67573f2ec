/*
 * Sets up a kill quota on open ground. build readies the passage plan and map, the first placement
 * puts out four fliers and four walkers, and script clears when the quota is reached.
 */
#include "stages/stage63.h"

namespace {

constexpr passage_plan plan{.music = 3, .background = 1, .start_x = 0, .start_y = 700,
                            .map_width = 1000, .map_height = 1000};

// 8 matches the four fliers and four walkers, all placed once with nothing added later.
constexpr int32_t quota = quota_of(0, 8);

constexpr unit_at flier_points[] = {{300, 350, 1}, {600, 300, 1}, {900, 600, 1}, {600, 600, 0}};
constexpr unit_at walker_points[] = {{600, 700, 1}, {200, 700, 1}, {800, 700, 1}, {500, 450, 1}};

// The ground's surface at y 750 and three floating ledges at y 500.
constexpr const char* rows[] = {
    "00000000000000000000", "00000000000000000000", "00000000000000000000",
    "00000000000000000000", "00000000000000000000", "00000000000000000000",
    "00000000000000000000", "00000000000000000000", "00000000000000000000",
    "00000000000000000000", "00006600006600006600", "00000000000000000000",
    "00000000000000000000", "00000000000000000000", "00000000000000000000",
    "66666666666666666666", "33333333333333333333", "33333333333333333333",
    "33333333333333333333", "33333333333333333333",
};
// 20 by 20 tiles over 1000 by 1000 make 50 px tiles. Row 15 is the ground at y 750 and row 10
// holds the ledges at y 500, x 200-299, 500-599 and 800-899, so the walker at (500, 450) starts on
// the middle ledge.
constexpr auto table = tile_rows<20, 20>(rows);

}  // namespace

void stage63::build() {
  build_quota(plan, table);
  use_enemy_slots<20>(fliers);
}

void stage63::place_enemies() {
  if (!first_placement()) return;
  place_all(fliers, flier_points);
  place_all(walkers, walker_points);
}

void stage63::script(deer&) { clear_at_quota(quota); }

void stage63::award_clear(deer& player) { grant(player, awards::stars_2); }

void stage63::award_great(deer& player) { grant(player, awards::great_2); }
