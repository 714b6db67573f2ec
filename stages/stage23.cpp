/*
 * Builds a one-enemy field fight: a parked intro with a non-modal count, a 650-wide field with one
 * added block, and the creature placed once. The clear needs one kill and passes the player's
 * damage state.
 */
#include "stages/stage23.h"

namespace {

constexpr arena_plan plan{.bgm = 20, .start_x = 50, .start_y = 420, .background = 3};
constexpr intro_form intro_plan{.form = 2, .limit = 20005, .modal_count = false};

constexpr page_text intro_pages[] = {
    {"ん・・？", "", "", "", 1, 0},
    {"プルチン！", "", "", "", 10, 1},
};
static_assert(pages_fit(intro_pages));

// The open field with one block standing on the ground mid-way.
constexpr auto field_table = [] {
  auto table = open_field<13>(3, 3);
  // Cells are indexed column * 20 + row, so this sets column 6 of 13 (the middle) on the row just
  // above field_ground_row to tile 3, the block value the other tables use.
  table[6 * 20 + field_ground_row - 1] = 3;
  return table;
}();

}  // namespace

void stage23::build() {
  build_arena(plan);
  use_enemy_slots<1>(creatures);
  park_intro(intro, intro_pages);
  map.load(650, 1000, field_table);
}

void stage23::place_enemies() {
  if (first_placement()) spawn_enemy(creatures, 600, 400, 1);
}

void stage23::script(deer& player) {
  run_intro(intro, player, intro_plan);
  clear_when(player, kill_count() == 1, no_damage());
}
