#include "stages/stage71B.h"

namespace {

// The great counts the chain's kills: twice what this room holds. The
// start lies inside the block and is never used.
constexpr goal_run_plan plan{.music = 3, .background = 1, .start_x = 400, .start_y = 700,
                             .map_width = 2000, .map_height = 1000,
                             .great = {great_rule::kills_at_least, 16}};

// The pillar at column 3 and the band from it to the right edge, with the
// goal on top; the block from the shelf down to the floor, the shelf, the
// wall at its right end and the ledge beyond; the floor under its top layer.
constexpr const char* shelf_rows[] = {
    "0000000000000000000000000000000000000000", "0000000000000000000000000000000000000000",
    "0006000000000000000000000000000000000000", "0006000000000000000000000000000000000000",
    "0006666666666666666666666666666666666666", "0006000000000000000000000000000000000000",
    "0006000000000000000000000000000000000000", "0006000000000000000000000000000600000000",
    "0006000000000000000000000000000600000000", "0006000666666666666666666666666600000000",
    "0006000666666000000000000000000666660000", "0006000666666000000000000000000000000000",
    "0000000666666000000000000000000000000000", "0000000666666000000000000000000000000000",
    "0000000666666000000000000000000000000000", "6666666666666666666666666666666666666666",
    "3333333333333333333333333333333333333333", "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333", "3333333333333333333333333333333333333333",
};
constexpr auto shelf_table = tile_rows<40, 20>(shelf_rows);

// Level with the ledge, beyond its end.
constexpr course_point ledge_board_points[] = {{1850, 500, 1}, {1900, 500, 1}, {1950, 500, 1}};
// Three rows at the left edge, either side of the pillar.
constexpr course_point crumbling_points[] = {
    {200, 550, 0}, {250, 550, 0}, {300, 550, 0}, {0, 550, 0},   {50, 550, 0},  {100, 550, 0},
    {0, 350, 0},   {50, 350, 0},  {100, 350, 0}, {0, 200, 0},   {50, 200, 0},  {100, 200, 0},
};
constexpr course_point band_shooter_points[] = {{200, 50, 0}, {1950, 50, 1}};

}  // namespace

stage71B::stage71B() : goal_run(plan) {}

void stage71B::build() {
  build_run(shelf_table);
  use_enemy_slots<30>(spreaders);
}

void stage71B::place_enemies() {
  if (!first_placement()) return;
  place_all(boards, ledge_board_points);
  spawn_enemy(gunners, 800, 700, 1);
  spawn_enemy(gunners, 1800, 700, 1);
  spawn_enemy(counter_shooters, 1800, 250, 0);
  spawn_enemy(gunners, 500, 400, 1);
  spawn_enemy(counter_shooters, 0, 600, 0);
  place_all(crumbling_boards, crumbling_points);
  place_all(counter_shooters, band_shooter_points);
  spawn_enemy(spreaders, 1000, 350, 1);
  spawn_enemy(goals, 1950, 150, 1);
}

void stage71B::award_great(deer& player) { grant(player, awards::great_2); }
