#include "stages/stage43.h"

namespace {

constexpr passage_plan plan{.music = 3, .background = 1, .start_x = 0, .start_y = 700,
                            .map_width = 1000, .map_height = 1000};

// Pairs on one spot face apart, so they walk off in opposite directions;
// the one at (0, 100) stands on the door's cell.
constexpr unit_at bomber_points[] = {
    {150, 600, 1}, {200, 550, 1}, {300, 550, 0}, {300, 550, 1}, {350, 550, 0}, {600, 450, 1},
    {700, 450, 0}, {850, 300, 1}, {950, 300, 0}, {0, 100, 0},   {900, 200, 1}, {400, 200, 0},
    {475, 200, 0}, {550, 200, 0}, {400, 200, 1}, {475, 200, 1}, {550, 200, 1},
};

constexpr door_record exit_door{.x = 0, .y = 100, .to = {.x = 0, .y = 650, .stage = 104}};

// A raised layer with two mounds, the right one under a pillar; ledges
// and blocks up to the top-left ledge.
constexpr const char* field_rows[] = {
    "00000000000000000000",
    "00000000000000000000",
    "00000000000000000000",
    "33333000000000000000",
    "00000000000000000300",
    "00000000333300000030",
    "00000000000000000000",
    "00000000000000000333",
    "00000000000000000000",
    "00000000000000000000",
    "00000000000033300000",
    "00000000000033300000",
    "00003333000033330000",
    "00033333000033333000",
    "00033333333333333333",
    "33333333333333333333",
    "33333333333333333333",
    "33333333333333333333",
    "33333333333333333333",
    "33333333333333333333",
};
constexpr auto field_table = tile_rows<20, 20>(field_rows);

}  // namespace

void stage43::build() {
  build_passage(plan, field_table);
  use_enemy_slots<20>(bombers);
  set_static_door(exit_door);
}

void stage43::place_enemies() {
  if (first_placement()) place_all(bombers, bomber_points);
}
