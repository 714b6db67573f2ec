#include "stages/stage36D.h"

namespace {

// Music 10 plays on from the room before.
constexpr passage_plan plan = hopper_land_plan;

// The one at (200, 700) starts inside the ground.
constexpr unit_at walker_points[] = {
    {600, 400, 1},  {450, 400, 1},  {300, 400, 1},  {600, 250, 1},  {750, 250, 1},  {200, 700, 1},
    {1600, 400, 1}, {1450, 100, 1}, {1300, 400, 1}, {1600, 250, 1}, {1750, 250, 1}, {1950, 100, 1},
};
constexpr unit_at hopper_points[] = {{500, 100, 1}, {1000, 100, 1}, {1500, 100, 1}, {1900, 100, 1}};

constexpr door_record exit_door{.x = 1950, .y = 500, .to = {.x = 0, .y = 400, .stage = 143}};

// The raised ground of rows 9-10 ends at column 27; pillars at columns 14
// and 27, a block beside the second.
constexpr auto step_table = hopper_land_grid({
    "0000000000000000000000000000000000000000",
    "0000000000000000000000000000000000000000",
    "0000000000000000000000000000000000000000",
    "0000000000000000000000000000000000000000",
    "0000000000000000000000000002000000000000",
    "0000000000000020000000000002000000000000",
    "0000000000000020000000000002000000000000",
    "0000000000000020000000000002200000000000",
    "0000000000000020000000000002000000000000",
    "2222222222222222222222222222000000000000",
    "2222222222222222222222222222000000000000",
});

}  // namespace

void stage36D::build() {
  build_passage(plan, step_table);
  use_enemy_slots<18>(walkers);
  set_static_door(exit_door);
}

void stage36D::place_enemies() {
  if (!first_placement()) return;
  place_all(walkers, walker_points);
  place_all(hoppers, hopper_points);
}
