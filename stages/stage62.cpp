/*
 * Reuses the hermit's hall with his robot: the same plan values, map and placement helper as
 * stage61, a clear at one kill with no dialogue, and no awards overridden.
 */
#include "stages/stage62.h"

#include "stages/upepe_hall.h"

namespace {

constexpr arena_plan plan{.bgm = 13, .start_x = 50, .start_y = 500, .background = 5};

}  // namespace

void stage62::build() {
  build_arena(plan);
  use_enemy_slots<6>(robots);
  map.load(650, 1000, upepe_hall);
}

void stage62::place_enemies() {
  if (first_placement()) place_in_upepe_hall(*this, robots, boards);
}

void stage62::script(deer& player) { clear_when(player, kill_count() == 1, no_damage()); }
