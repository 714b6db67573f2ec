#include "stages/stage46B.h"

namespace {

constexpr unit_at first_walker_points[] = {{500, 650, 1}};
constexpr unit_at low_machine_points[] = {
    {1900, 650, 0}, {1000, 650, 0}, {1900, 600, 0}, {1000, 400, 0}};
// Under the upper floor's gap.
constexpr unit_at board_points[] = {{1900, 500, 0}, {1950, 500, 0}};
constexpr unit_at high_machine_points[] = {{0, 200, 0}, {1050, 150, 0}};
constexpr unit_at crawler_points[] = {{0, 250, 0}};
constexpr unit_at last_walker_points[] = {{1500, 250, 0}};

constexpr door_record exit_door = fort_hall_door({.x = 0, .y = 650, .stage = 115});

// The ceiling, the floor with nothing under it, and the upper floor with
// its three blocks, open over the last four columns.
constexpr auto hall_table = fort_hall("0000000000000060000000000006000000060000",
                                     "6666666666666666666666666666666666660000");

}  // namespace

void stage46B::build() {
  build_passage(fort_hall_plan, hall_table);
  use_enemy_slots<30>(machines);
  set_static_door(exit_door);
}

void stage46B::place_enemies() {
  if (!first_placement()) return;
  place_all(walkers, first_walker_points);
  place_all(machines, low_machine_points);
  place_all(boards, board_points);
  place_all(machines, high_machine_points);
  place_all(crawlers, crawler_points);
  place_all(walkers, last_walker_points);
}
