/*
 * Sets up a boss arena on a 750 by 1000 map from a 15 by 20 tile grid, with a cannon at each side
 * and two stronger foes between them. Clearing takes two kills, and the clear sets skill flag 7.
 */
#include "stages/stage42.h"

#include "actors/deer.h"

namespace {

constexpr arena_plan plan{.bgm = 2, .start_x = 350, .start_y = 400, .background = 3};
// The bouncer and the shooter; the cannons never die.
constexpr int32_t foes_to_kill = 2;

// A low roof in row 2 over a wall on the left; the right is the map's edge.
constexpr const char* field_rows[] = {
    "000000000000000", "000000000000000", "111111111111111", "100000000000000",
    "100000000000000", "100000000000000", "100000000000000", "100000000000000",
    "100000000000000", "333333333333333", "333333333333333", "333333333333333",
    "333333333333333", "333333333333333", "333333333333333", "333333333333333",
    "333333333333333", "333333333333333", "333333333333333", "333333333333333",
};
constexpr auto field_table = tile_rows<15, 20>(field_rows);

}  // namespace

void stage42::build() {
  build_arena(plan);
  use_enemy_slots<4>(cannons);
  map.load(750, 1000, field_table);
}

void stage42::place_enemies() {
  if (!first_placement()) return;
  spawn_enemy(cannons, 50, 400, 1);
  spawn_enemy(cannons, 700, 400, 0);
  // set_params takes a restart count and a firing count, as in cell 41. Cannon 0 restarts at 50
  // and fires at 350, cannon 1 at 150 and 450, so each fires 300 counts after its last shot, with
  // the two offset by 100.
  cannons[0].set_params(50, 350);
  cannons[1].set_params(150, 450);
  spawn_enemy(bouncers, 100, 350, 1);
  spawn_enemy(shooters, 650, 350, 1);
  bouncers[0].set_hp_and_power(250, 40);
  shooters[0].set_hp_and_power(250, 40);
}

void stage42::script(deer& player) {
  clear_when(player, kill_count() == foes_to_kill, no_damage());
}

void stage42::award_clear(deer& player) {
  grant_flag(player, "スキル「ロングレンジ」を会得した！", "", player.skills[7]);
}
