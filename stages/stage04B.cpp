#include "stages/stage04B.h"

namespace {

// The start lies in the shaft's wall; a room is only ever entered by its door.
constexpr goal_run_plan plan{.music = 3, .background = 1, .start_x = 50, .start_y = 50,
                             .map_width = 1000, .map_height = 1000,
                             .great = {great_rule::no_damage}};

// The way back to cell 4 stands where the player arrives, at the top of the
// shaft. Nothing is under its floor line, so it is drawn but never entered.
constexpr int32_t door_x = 0;
constexpr int32_t door_y = 50;
constexpr int32_t back_stage = 4;
constexpr int32_t back_x = 950;
constexpr int32_t back_y = 350;

// The shaft at the left under its capping block, the ceiling over the
// upper corridor, whose floor is open at the right end; the lower corridor
// with a block over a shallow pit.
constexpr const char* corridor_rows[] = {
    "11000000000000000000", "01000000000000000000", "01000000000000000000",
    "01000000000000000000", "01111111111111111111", "00000000000000000000",
    "00000000000000000000", "00000000000000000000", "00000000003000000030",
    "33333333333333333330", "33333333333333333330", "30000000000000000000",
    "30000000000000000000", "30000000000000000000", "30000000000000000000",
    "30000000000000000000", "30000000300000000000", "33333330003333333333",
    "33333333333333333333", "33333333333333333333",
};
constexpr auto corridor_table = tile_rows<20, 20>(corridor_rows);

constexpr course_point beast_points[] = {
    {350, 400, 1}, {800, 400, 1}, {250, 800, 1}, {600, 800, 0},
};

}  // namespace

stage04B::stage04B() : goal_run(plan) {}

void stage04B::build() {
  build_run(corridor_table);
  use_enemy_slots<10>(beasts);
  doors[0].set(door_x, door_y, back_x, back_y, back_stage);
  door_count = 1;
}

void stage04B::place_enemies() {
  if (!first_placement()) return;
  place_all(beasts, beast_points);
  spawn_enemy(worms, 350, 850, 1);  // in the pit
  spawn_enemy(goals, 50, 800, 1);
}
