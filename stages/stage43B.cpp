/*
 * Runs a 2000 by 1000 goal run along a floor over a closed cellar. Two walkers and the goal are
 * placed once, and bombs drop from the top edge all through the visit. place_enemies keeps working
 * after the first placement: each call on a frame count divisible by 15 draws a facing and an x
 * and spawns a bomb into a 15-slot array.
 */
#include "stages/stage43B.h"

#include "core/globals.h"
#include "platform/platform.h"

namespace {

constexpr goal_run_plan plan{.music = 3, .background = 1, .start_x = 50, .start_y = 50,
                             .map_width = 2000, .map_height = 1000,
                             .great = {great_rule::no_damage}};

// The floor over a closed cellar, short ledges and single blocks above it.
constexpr const char* rain_rows[] = {
    "0000000000000000000000000000000000000000", "0000000000000000000000000000000000000000",
    "0000000000000000000000000000000000000000", "0000000000000000000000000000000000000000",
    "0000000000000000000000000000000000000000", "0000000000000000000000000000000000000000",
    "0000000000000000000000000000000000000000", "0000000000000000000000000000000000000000",
    "0000000000000000000000000000000000000000", "0000000000000000000000000000000000000000",
    "3330003330003300000033300003300033000000", "0000300000300000300000000000000000000000",
    "0000000000000000000000000000000000000000", "0000000000000000000000000000000000000000",
    "3333333333333333333333333333333333333333", "3000000000000000000330000000000000000003",
    "3000000000000000000330000000000000000003", "3000000000000000000330000000000000000003",
    "3000000000000000000330000000000000000003", "3300000000000000000333000000000000000003",
};
constexpr auto rain_table = tile_rows<40, 20>(rain_rows);

// A bomb drops every 15 frames of the visit, anywhere along the top edge.
constexpr int32_t drop_beat = 15;
// 1950 is the left edge of the last 50-wide column, where the goal also stands.
constexpr int32_t drop_x_max = 1950;

}  // namespace

stage43B::stage43B() : goal_run(plan) {}

void stage43B::build() {
  build_run(rain_table);
  use_enemy_slots<15>(bombs);
}

void stage43B::place_enemies() {
  if (first_placement()) {
    spawn_enemy(walkers, 300, 0, 0);
    spawn_enemy(goals, 1950, 650, 1);
    spawn_enemy(walkers, 500, 0, 0);
  }
  // The first-placement block does not return, so a bomb can also drop on that same call. At frame
  // 30 one drops; at frames 31 to 44 none does.
  if (frame_counter % drop_beat != 0) return;
  // Both draws are made even when every slot is taken.
  const int32_t facing = random_up_to(1);
  const int32_t x = random_up_to(drop_x_max);
  spawn_enemy(bombs, x, 0, facing);
}
