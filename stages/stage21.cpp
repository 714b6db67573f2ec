#include "stages/stage21.h"

namespace {

constexpr goal_run_plan plan{.music = 3, .background = 2, .start_x = 0, .start_y = 750,
                             .map_width = 2000, .map_height = 1000,
                             .great = {great_rule::no_damage}};

// Left: ledges climbing to the top ledge that joins the first wall (column
// 15, up to y 150). Middle: open. Right: from the second wall (column 23,
// up to y 100) blocks and ledges step down to the long ledge at y 700.
constexpr const char* wall_rows[] = {
    "0000000000000000000000000000000000000000",
    "0000000000000000000000000000000000000000",
    "0000000300000000000000030000000000000000",
    "0033333333333333000000030000000000000000",
    "0000000000000003000000033000000000000000",
    "3000000000000003000000030000000000000000",
    "0000000000000003000000030030000000000000",
    "0000000000000003000000030000000000000000",
    "3333300000000003000000033333000000000000",
    "0000000000000003000000030000300000000000",
    "0000000000000003000000030000033330000000",
    "0000003333300003000000030000000000300000",
    "0000000000030003000000030000000000003000",
    "0000000000000003000000030000000000000000",
    "0033333333333303000000033333333333333330",
    "0000000000000003000000030000000000000000",
    "3000000000000003000000030000000000000000",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
};
constexpr auto wall_table = tile_rows<40, 20>(wall_rows);

constexpr course_point lower_walker_points[] = {{300, 650, 1}, {350, 500, 1}, {0, 350, 1}};
constexpr course_point right_walker_points[] = {
    {1150, 50, 1}, {1300, 650, 1}, {1450, 650, 1}, {1600, 650, 1}, {1750, 650, 1}, {1900, 650, 1},
};

}  // namespace

stage21::stage21() : goal_run(plan) {}

void stage21::build() {
  build_run(wall_table);
  use_enemy_slots<60>(spikes);
}

void stage21::place_enemies() {
  if (!first_placement()) return;
  // The floor's spikes; those at x 750 and 1150 stand inside the walls.
  place_row(spikes, 50, 1950, 825, 1);
  spawn_enemy(shooters, 50, 350, 1);
  spawn_enemy(shooters, 250, 650, 1);
  place_all(walkers, lower_walker_points);
  // The top ledge.
  spawn_enemy(shooters, 100, 100, 1);
  spawn_enemy(walkers, 300, 100, 1);
  spawn_enemy(walkers, 200, 100, 1);
  spawn_enemy(shooters, 500, 100, 1);
  spawn_enemy(walkers, 550, 100, 1);
  // Across the middle, rightwards first.
  spawn_enemy(moving_boards, 800, 150, 1);
  place_all(walkers, right_walker_points);
  spawn_enemy(goals, 1200, 650, 1);
}
