#include "stages/stage03.h"

namespace {

constexpr passage_plan plan{.music = 3, .background = 1, .start_x = 50, .start_y = 420,
                            .map_width = 1000, .map_height = 1000};

// Three on the ground, two on the middle ledge, one on the top ledge.
constexpr unit_at walker_points[] = {{600, 400, 1}, {450, 400, 1}, {300, 400, 1},
                                     {600, 250, 1}, {750, 250, 1}, {950, 100, 1}};

constexpr door_record exit_door{.x = 950, .y = 100, .to = {.x = 0, .y = 400, .stage = 100}};

// The ground from y 450; a block at (8, 7) up to the ledge of row 6, a
// block at (12, 4) up to the top ledge of row 3.
constexpr const char* climb_rows[] = {
    "00000000000000000000", "00000000000000000000", "00000000000000000000", "00000000000000333333",
    "00000000000030000000", "00000000000000000000", "00000000000333333333", "00000000300000000000",
    "00000000000000000000", "33333333333333333333", "33333333333333333333", "33333333333333333333",
    "33333333333333333333", "33333333333333333333", "33333333333333333333", "33333333333333333333",
    "33333333333333333333", "33333333333333333333", "33333333333333333333", "33333333333333333333",
};
constexpr auto climb_table = tile_rows<20, 20>(climb_rows);

}  // namespace

void stage03::build() {
  build_passage(plan, climb_table);
  use_enemy_slots<6>(walkers);
  set_static_door(exit_door);
}

void stage03::place_enemies() {
  if (first_placement()) place_all(walkers, walker_points);
}
