/*
 * Sets up the arena for cell 45 around one creature. build loads the plan, one enemy slot, the
 * parked intro and a 13-column field with an added block. place_enemies spawns the creature on
 * first placement. script runs the intro, then clears on one kill with no damage taken.
 */
#include "stages/stage45.h"

namespace {

constexpr arena_plan plan{.bgm = 20, .start_x = 50, .start_y = 400, .background = 3};
constexpr intro_form intro_plan{.form = 2, .limit = 20005, .modal_count = false};

constexpr page_text intro_pages[] = {
    {"プルチン！", "", "", "", 10, 1},
    {"こいつ・・・前に襲ってきたやつより", "ずいぶんでかいぞ！？", "", "", 1, 0},
};
static_assert(pages_fit(intro_pages));

// The open field with a block two cells wide standing on the ground.
constexpr auto field_table = [] {
  // Cells are indexed as column * 20 + row.
  auto table = open_field<13>(3, 3);
  // So columns 9 and 10 get code 3 one row above field_ground_row, making the two-cell block.
  table[9 * 20 + field_ground_row - 1] = 3;
  table[10 * 20 + field_ground_row - 1] = 3;
  return table;
}();

}  // namespace

void stage45::build() {
  build_arena(plan);
  use_enemy_slots<1>(creatures);
  park_intro(intro, intro_pages);
  map.load(650, 1000, field_table);
}

void stage45::place_enemies() {
  if (first_placement()) spawn_enemy(creatures, 600, 350, 1);
}

void stage45::script(deer& player) {
  run_intro(intro, player, intro_plan);
  clear_when(player, kill_count() == 1, no_damage());
}
