#include "stages/stage20.h"

namespace {

constexpr passage_plan plan{.music = 3, .background = 2, .start_x = 300, .start_y = 750,
                            .map_width = 650, .map_height = 1000};

// Spikes on the ground on both sides of the start block.
constexpr unit_at spike_points[] = {{0, 825, 1},   {50, 825, 1},  {100, 825, 1}, {150, 825, 1},
                                    {200, 825, 1}, {250, 825, 1}, {350, 825, 1}, {400, 825, 1},
                                    {450, 825, 1}, {500, 825, 1}, {550, 825, 1}, {600, 825, 1}};
constexpr unit_at lower_boards[] = {{400, 700, 1}, {500, 600, 1}, {600, 500, 1}};
constexpr unit_at moving_board{0, 400, 1};
// A staircase up and to the left.
constexpr unit_at upper_boards[] = {{550, 300, 1}, {450, 250, 1}, {350, 200, 1},
                                    {250, 150, 1}, {150, 100, 1}, {50, 50, 1}};

constexpr door_record exit_door{.x = 0, .y = 0, .to = {.x = 0, .y = 600, .stage = 101}};

// The ground from y 850, the start block at (6, 16), the door's block at
// (0, 1); open air between.
constexpr const char* shaft_rows[] = {
    "0000000000000", "3000000000000", "0000000000000", "0000000000000",
    "0000000000000", "0000000000000", "0000000000000", "0000000000000",
    "0000000000000", "0000000000000", "0000000000000", "0000000000000",
    "0000000000000", "0000000000000", "0000000000000", "0000000000000",
    "0000003000000", "3333333333333", "3333333333333", "3333333333333",
};
constexpr auto shaft_table = tile_rows<13, 20>(shaft_rows);

}  // namespace

void stage20::build() {
  build_passage(plan, shaft_table);
  use_enemy_slots<30>(spikes);
  set_static_door(exit_door);
}

void stage20::place_enemies() {
  if (!first_placement()) return;
  place_all(spikes, spike_points);
  place_all(crumbling, lower_boards);
  spawn_enemy(moving, moving_board.x, moving_board.y, moving_board.facing);
  place_all(crumbling, upper_boards);
}
