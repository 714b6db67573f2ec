#include "stages/stage71.h"

namespace {

// The same number as the run behind the door: the music plays on.
constexpr passage_plan plan{.music = 3, .background = 1, .start_x = 0, .start_y = 700,
                            .map_width = 2000, .map_height = 1000};

// Still boards level with the ledge, on to the right edge.
constexpr unit_at board_points[] = {{1800, 500, 1}, {1850, 500, 1}, {1900, 500, 1}, {1950, 500, 1}};
constexpr unit_at shooter_points[] = {
    {300, 350, 1}, {600, 300, 1}, {900, 250, 1}, {1600, 250, 0}, {1800, 250, 0}};
constexpr unit_at gunner_points[] = {{600, 700, 1}, {1200, 700, 1}, {1800, 700, 1}};

// At the left end of the upper floor, over the start.
constexpr door_record exit_door{.x = 0, .y = 400, .to = {.x = 650, .y = 700, .stage = 110}};

// The lower floor over the ground, the upper floor with its two posts and
// the ledge one row lower at its right end.
constexpr const char* hideout_rows[] = {
    "0000000000000000000000000000000000000000",
    "0000000000000000000000000000000000000000",
    "0000000000000000000000000000000000000000",
    "0000000000000000000000000000000000000000",
    "0000000000000000000000000000000000000000",
    "0000000000000000000000000000000000000000",
    "0000000000000000000000000000000000000000",
    "0000000000600000000000006000000000000000",
    "0000000000600000000000006000000000000000",
    "6666666666666666666666666666666600000000",
    "0000000000000000000000000000000066660000",
    "0000000000000000000000000000000000000000",
    "0000000000000000000000000000000000000000",
    "0000000000000000000000000000000000000000",
    "0000000000000000000000000000000000000000",
    "6666666666666666666666666666666666666666",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
};
constexpr auto hideout_table = tile_rows<40, 20>(hideout_rows);

}  // namespace

void stage71::build() {
  build_passage(plan, hideout_table);
  use_enemy_slots<20>(shooters);
  set_static_door(exit_door);
}

void stage71::place_enemies() {
  if (!first_placement()) return;
  place_all(boards, board_points);
  place_all(shooters, shooter_points);
  place_all(gunners, gunner_points);
}
