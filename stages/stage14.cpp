/*
 * Sets up four beasts between a ceiling strip and the floor. build uses the quota plan and a
 * 20-by-20 table. On the first placement only, place_enemies adds the beasts. script clears once
 * the kills reach the quota.
 */
#include "stages/stage14.h"

namespace {

constexpr passage_plan plan{.music = 3, .background = 1, .start_x = 500, .start_y = 400,
                            .map_width = 1000, .map_height = 1000};

// The 4 is written out and must match the four beast_points.
constexpr int32_t quota = quota_of(0, 4);

// Two beasts stand at the edges, x 0 and x 900, and two inside. The ones at x 700 and 900 use
// facing 0, and the others use facing 1.
constexpr unit_at beast_points[] = {{700, 400, 0}, {200, 400, 1}, {900, 400, 0}, {0, 400, 1}};

// A ceiling strip at y 200, the floor from y 450, and below it a sealed
// hollow with one inner block.
constexpr const char* rows[] = {
    "00000000000000000000", "00000000000000000000", "00000000000000000000",
    "00000000000000000000", "11111111111111111111", "00000000000000000000",
    "00000000000000000000", "00000000000000000000", "00000000000000000000",
    "33333333333333333333", "33333333333333333333", "33333333333333333333",
    "33333333333333333333", "33333333333333333333", "30000000033000000003",
    "30000000033000000003", "30000000000000000003", "33333333333333333333",
    "33333333333333333333", "33333333333333333333",
};
// At 1000 by 1000, each tile is 50 px, so row 4 puts the ceiling strip at y 200 and row 9 puts the
// floor at y 450.
constexpr auto table = tile_rows<20, 20>(rows);

}  // namespace

void stage14::build() {
  build_quota(plan, table);
  // Only 4 of the 10 beast slots in the class are reserved.
  use_enemy_slots<4>(beasts);
}

void stage14::place_enemies() {
  if (!first_placement()) return;
  place_all(beasts, beast_points);
}

void stage14::script(deer&) { clear_at_quota(quota); }
