/*
 * Puts one strong nochi at (600, 350) on a 13-column open field loaded at 650 by 1000. The stage
 * clears at the first kill, with no_damage() also passed to clear_when.
 */
#include "stages/stage06.h"

namespace {

constexpr arena_plan plan{.bgm = 2, .start_x = 50, .start_y = 420, .background = 3};

constexpr auto field_table = open_field<13>(3, 3);

}  // namespace

void stage06::build() {
  build_arena(plan);
  use_enemy_slots<1>(nochis);
  map.load(650, 1000, field_table);
}

void stage06::place_enemies() {
  if (first_placement()) spawn_enemy(nochis, 600, 350, 1);
}

void stage06::script(deer& player) { clear_when(player, kill_count() == 1, no_damage()); }

void stage06::award_great(deer& player) { grant(player, awards::great_2); }
