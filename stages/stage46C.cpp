#include "stages/stage46C.h"

namespace {

// Floor, floor, upper floor, upper floor, then the board.
constexpr unit_at low_gunner_points[] = {{500, 600, 1}};
constexpr unit_at low_machine_points[] = {{1050, 650, 0}};
constexpr unit_at high_gunner_points[] = {{500, 150, 1}};
constexpr unit_at high_machine_points[] = {{1050, 200, 0}};
constexpr unit_at board_points[] = {{1950, 500, 1}};

constexpr door_record exit_door = fort_hall_door({.x = 0, .y = 400, .stage = 116});

// The ceiling, the floor with nothing under it, and the upper floor,
// doubled over its right part, open over the last four columns.
constexpr auto hall_table = fort_hall("0000000000000000000000000000000000000000",
                                     "0000000000000000000000666666666666660000");

}  // namespace

void stage46C::build() {
  build_passage(fort_hall_plan, hall_table);
  use_enemy_slots<30>(gunners);
  set_static_door(exit_door);
}

void stage46C::place_enemies() {
  if (!first_placement()) return;
  place_all(gunners, low_gunner_points);
  place_all(machines, low_machine_points);
  place_all(gunners, high_gunner_points);
  place_all(machines, high_machine_points);
  place_all(boards, board_points);
}
