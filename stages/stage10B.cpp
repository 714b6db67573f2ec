#include "stages/stage10B.h"

namespace {

// Reaching the goal here is the cell's great.
constexpr goal_run_plan plan{.music = 3, .background = 1, .map_width = 2000,
                             .map_height = 1000, .great = {great_rule::always}};

// The ledge the player arrives on, and the floor from y 750 down.
constexpr const char* stair_rows[] = {
    "0000000000000000000000000000000000000000", "0000000000000000000000000000000000000000",
    "0000000000000000000000000000000000000000", "0000000000000000000000000000000000000000",
    "0000000000000000000000000000000000000000", "0000000000000000000000000000000000000000",
    "0000000000000000000000000000000000000000", "0000000000000000000000000000000000000000",
    "0000000000000000000000000000000000000000", "0000000000000000000000000000000000000000",
    "0000000000000000000000000000000000000000", "0000000000000000000000000000000000000000",
    "0000000000000000000000000000000000000000", "3330000000000000000000000000000000000000",
    "0000000000000000000000000000000000000000", "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333", "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333", "3333333333333333333333333333333333333333",
};
constexpr auto stair_table = tile_rows<40, 20>(stair_rows);

// Eight boards, 200 px apart, each 20 px higher than the last.
constexpr int32_t rising_boards = 8;
constexpr int32_t rising_x = 400;
constexpr int32_t rising_y = 500;
constexpr int32_t rising_dx = 200;
constexpr int32_t rising_dy = 20;

constexpr course_point first_boards[] = {{150, 600, 1}, {200, 600, 1}, {300, 550, 1}};
// Back up to the left, the last under the goal.
constexpr course_point last_boards[] = {{1700, 260, 1}, {1600, 160, 1}, {1500, 60, 1}};

}  // namespace

stage10B::stage10B() : goal_run(plan) {}

void stage10B::build() {
  build_run(stair_table);
  use_enemy_slots<100>(spikes);
}

void stage10B::place_enemies() {
  if (!first_placement()) return;
  place_row(spikes, 0, 1950, 725, 1);
  place_all(boards, first_boards);
  for (int32_t i = 0; i < rising_boards; ++i) {
    spawn_enemy(boards, rising_x + rising_dx * i, rising_y - rising_dy * i, 1);
  }
  place_all(boards, last_boards);
  spawn_enemy(goals, 1500, 0, 1);
}
