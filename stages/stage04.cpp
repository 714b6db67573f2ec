#include "stages/stage04.h"

namespace {

constexpr passage_plan plan{.music = 3, .background = 1, .start_x = 950, .start_y = 150,
                            .map_width = 1000, .map_height = 1000};

// On the roof, on the ground, and in the chamber.
constexpr unit_at sprinter_points[] = {{850, 100, 0}, {500, 100, 1}, {100, 100, 0}};
constexpr unit_at worm_points[] = {{0, 800, 0}, {150, 800, 0}, {550, 800, 0}};
constexpr unit_at walker_points[] = {{500, 500, 1}, {650, 500, 1}};
constexpr unit_at spike_point{250, 500, 1};

constexpr door_record exit_door{.x = 950, .y = 350, .to = {.x = 0, .y = 50, .stage = 105}};

// The roof of row 4, open at column 0 and over columns 5-8 and 12-14; the
// chamber between the walls of columns 1 and 15 on the floor of row 11;
// the ground from y 850, open under the chamber. The blocks at (12, 7)
// and (13, 5) climb out of the chamber through the roof; those at (17, 16),
// (17, 12) and (18, 10) climb, with the blocks at (19, 14) and (19, 8),
// from the ground to the door.
constexpr const char* roof_rows[] = {
    "00000000000000000000", "00000000000000000000", "00000000000000000000", "00000000000000000000",
    "03333000033300033333", "03000000000003030000", "03000000000000030000", "03000000000030030000",
    "03000000000000030003", "03000000000000330000", "03000000000000330030", "03333333333333333000",
    "00000000000000000300", "00000000000000000000", "00000000000000000003", "00000000000000000000",
    "00000000000000000300", "33333333333333333333", "33333333333333333333", "33333333333333333333",
};
constexpr auto roof_table = tile_rows<20, 20>(roof_rows);

}  // namespace

void stage04::build() {
  build_passage(plan, roof_table);
  use_enemy_slots<10>(walkers);
  set_static_door(exit_door);
}

void stage04::place_enemies() {
  if (!first_placement()) return;
  place_all(sprinters, sprinter_points);
  place_all(worms, worm_points);
  place_all(walkers, walker_points);
  spawn_enemy(spikes, spike_point.x, spike_point.y, spike_point.facing);
}
