#include "stages/stage91.h"

namespace {

// Entered from the field map: the land with a start point.
constexpr passage_plan plan = [] {
  passage_plan p = hopper_land_plan;
  p.start_x = 0;
  p.start_y = 420;
  return p;
}();

// The last two drop from the air: onto the low ground and onto the block
// of row 7 at the right edge.
constexpr unit_at hopper_points[] = {{600, 400, 1},  {300, 400, 1},  {750, 250, 1},
                                     {1600, 400, 1}, {1300, 400, 1}, {1950, 100, 1}};

constexpr door_record exit_door{.x = 1950, .y = 500, .to = {.x = 0, .y = 400, .stage = 145}};

}  // namespace

void stage91::build() {
  build_passage(plan, hopper_land_without_pair);
  use_enemy_slots<12>(hoppers);
  set_static_door(exit_door);
}

void stage91::place_enemies() {
  if (first_placement()) place_all(hoppers, hopper_points);
}
