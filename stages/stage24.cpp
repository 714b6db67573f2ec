/*
 * Builds a two-beast fight on a 1000 by 1000 field. A greater beast and a plain one are placed
 * once at opposite sides, and the stage clears when both are killed.
 */
#include "stages/stage24.h"

namespace {

constexpr arena_plan plan{.bgm = 2, .start_x = 500, .start_y = 400, .background = 3};
constexpr int32_t beasts_to_kill = 2;

// A wide field; deep in the ground a sealed tunnel that nothing reaches.
constexpr const char* field_rows[] = {
    "00000000000000000000", "00000000000000000000", "00000000000000000000",
    "00000000000000000000", "00000000000000000000", "00000000000000000000",
    "00000000000000000000", "00000000000000000000", "00000000000000000000",
    "33333333333333333333", "33333333333333333333", "33333333333333333333",
    "33333333333333333333", "33333333333333333333", "33333333333333333333",
    "33333333333333333333", "30000000300000000000", "33333330003333333333",
    "33333333333333333333", "33333333333333333333",
};
// Ground fills rows 9-19 (from y 450). The hollow cells at rows 16-17 have solid cells all round
// them, so nothing on the surface can reach them.
constexpr auto field_table = tile_rows<20, 20>(field_rows);

}  // namespace

void stage24::build() {
  build_arena(plan);
  use_enemy_slots<2>(beasts);
  map.load(1000, 1000, field_table);
}

void stage24::place_enemies() {
  if (!first_placement()) return;
  // x 700 and x 0 put the two beasts on opposite sides of the start at x 500. Both are given
  // facing 0.
  spawn_enemy(greater_beasts, 700, 400, 0);
  spawn_enemy(beasts, 0, 400, 0);
}

void stage24::script(deer& player) {
  // The count has to reach exactly 2, so killing only one of the two beasts never clears the
  // stage.
  clear_when(player, kill_count() == beasts_to_kill, no_damage());
}
