#include "stages/stage54.h"

namespace {

constexpr goal_run_plan plan{.music = 3, .background = 2, .start_x = 0, .start_y = 200,
                             .map_width = 2000, .map_height = 1000,
                             .great = {great_rule::no_damage}};

// Upper level: the start room under its ceiling, a pillar and a cup on the
// floor at y 450, open at its right end; the blocks and the open-topped
// box at the top turn the patrolling spikes back (column 31 has none).
// Lower level: the corridor from y 500, dropped into at column 39 onto a
// ledge, with a pit in its floor.
constexpr const char* level_rows[] = {
    "3333333333000000000000000000000000000000",
    "0000000003000000000000000110000000000000",
    "0000000003000000000000000001000000000000",
    "0000000003000000000000100000100010000001",
    "0000000003000000000000000000000011111111",
    "3003330003000000000000000000000000000000",
    "0000330000000300300000000000000000000000",
    "0000330000000333300000000000000000000000",
    "0000330000000000000000000000000000000000",
    "3333333333333333333333333333333333333000",
    "3000000000000000000000000000000300000000",
    "3000000000000000000000000000000300000000",
    "3000000000000000000000000000000300333333",
    "3000000000000000000000000000000300000003",
    "3000000000000000000000000000000333333003",
    "3000000000000000000000000000000000000003",
    "3000000000000000030000000030000000000003",
    "3333333333333333333333333330033333333333",
    "3333333333333333333333333330033333333333",
    "3333333333333333333333333333333333333333",
};
constexpr auto level_table = tile_rows<40, 20>(level_rows);

constexpr course_point patrol_points[] = {
    {1100, 300, 1}, {1100, 400, 0}, {1250, 300, 1}, {1300, 300, 1},
    {1350, 300, 1}, {1400, 300, 1}, {1250, 400, 0}, {1300, 400, 0},
    {1350, 400, 0}, {1550, 300, 1}, {1750, 300, 1},
};
constexpr course_point held_points[] = {
    {1850, 450, 1}, {1900, 450, 1}, {1350, 850, 1}, {1400, 850, 1}, {1100, 700, 1},
    {1100, 750, 1}, {1100, 800, 1}, {700, 700, 1},  {700, 750, 1},  {700, 800, 1},
    {600, 500, 1},  {600, 550, 1},  {600, 600, 1},
};
constexpr course_point rider_points[] = {{250, 200, 0}, {1150, 500, 0}, {500, 500, 0}};

}  // namespace

stage54::stage54() : goal_run(plan) {}

void stage54::build() {
  build_run(level_table);
  use_enemy_slots<140>(riders);
}

void stage54::place_enemies() {
  if (!first_placement()) return;
  spawn_enemy(worms, 700, 300, 0);   // in the cup
  spawn_enemy(worms, 1700, 150, 0);  // in the box
  place_row(spikes, 0, 150, 400, 1);
  place_row(spikes, 300, 1800, 400, 1);
  place_row(spikes, 50, 1900, 750, 1);
  place_all(patrol_spikes, patrol_points);
  place_all(held_spikes, held_points);
  place_column(held_spikes, 250, 600, 800, 1);
  place_all(riders, rider_points);
  spawn_enemy(goals, 50, 750, 0);
}
