#include "stages/stage91.h"

namespace {

constexpr passage_plan plan{.music = 10, .background = 12, .start_x = 0, .start_y = 420,
                            .map_width = 2000, .map_height = 1000};

// The last two drop from the air: onto the low ground and onto the block
// of row 7 at the right edge.
constexpr unit_at hopper_points[] = {{600, 400, 1},  {300, 400, 1},  {750, 250, 1},
                                     {1600, 400, 1}, {1300, 400, 1}, {1950, 100, 1}};

constexpr door_record exit_door{.x = 1950, .y = 500, .to = {.x = 0, .y = 400, .stage = 145}};

// Ground with dips and a low stretch at the right; floating blocks, and
// no pair at the right edge of row 3.
constexpr const char* land_rows[] = {
    "0000000000000000000000000000000000000000",
    "0000000000000000000000000000000000000000",
    "0000000000000000000000000000000000000000",
    "0000000000000020002200000000000000000000",
    "0000000000000000000000000000000000000000",
    "0000000000000000000000000000000000000000",
    "0000000000020002200200000000000000000000",
    "0000000020000000000000000000000000000002",
    "0000000000000000000000000000000000000000",
    "2222222222022222000022220022000000000000",
    "2222222222222222222222222222222220000000",
    "2222222222222222222222222222222222222222",
    "2222222222222222222222222222222222222222",
    "2222222222222222222222222222222222222222",
    "2222222222222222222222222222222222222222",
    "2222222222222222222222222222222222222222",
    "2222222222222222222222222222222222222222",
    "2222222222222222222222222222222222222222",
    "2222222222222222222222222222222222222222",
    "2222222222222222222222222222222222222222",
};
constexpr auto land_table = tile_rows<40, 20>(land_rows);

}  // namespace

void stage91::build() {
  build_passage(plan, land_table);
  use_enemy_slots<12>(hoppers);
  set_static_door(exit_door);
}

void stage91::place_enemies() {
  if (first_placement()) place_all(hoppers, hopper_points);
}
