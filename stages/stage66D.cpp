/*
 * Builds the stair room. build loads the 40 by 20 stair grid, reserves the enemy slots and writes
 * the exit door at once with set_static_door. place_enemies spawns five rollers, two shooters and
 * a knight on the first placement only. No script is overridden here, so no kill count decides the
 * door.
 */
#include "stages/stage66D.h"

namespace {

constexpr passage_plan plan{.music = 4, .background = 10, .map_width = 2000,
                            .map_height = 1000};

// Each drops onto the step below it.
constexpr unit_at roller_points[] = {
    {450, 350, 0}, {750, 350, 0}, {1050, 350, 0}, {1350, 150, 0}, {1650, 150, 0}};
// The first shooter is at the left edge, over the ground at y 850 and left of the first step at
// columns 4-6.
constexpr unit_at shooter_points[] = {{50, 600, 1}, {300, 350, 1}};
// The knight is in column 25, row 7, above the step of columns 25-27 in row 9, whose top is y 450.
constexpr unit_at knight_points[] = {{1250, 350, 0}};

// On the top step.
constexpr door_record exit_door{.x = 1950, .y = 200, .to = {.x = 0, .y = 800, .stage = 124}};

// The ground from y 850 and twelve steps, each one row higher than the
// last, from columns 4-6 up to 37-39.
constexpr const char* stair_rows[] = {
    "0000000000000000000000000000000000000000",
    "0000000000000000000000000000000000000000",
    "0000000000000000000000000000000000000000",
    "0000000000000000000000000000000000000000",
    "0000000000000000000000000000000000000000",
    "0000000000000000000000000000000000000666",
    "0000000000000000000000000000000000666000",
    "0000000000000000000000000000000666000000",
    "0000000000000000000000000000666000000000",
    "0000000000000000000000000666000000000000",
    "0000000000000000000000666000000000000000",
    "0000000000000000000666000000000000000000",
    "0000000000000000666000000000000000000000",
    "0000000000000666000000000000000000000000",
    "0000000000666000000000000000000000000000",
    "0000000666000000000000000000000000000000",
    "0000666000000000000000000000000000000000",
    "6666666666666666666666666666666666666666",
    "6666666666666666666666666666666666666666",
    "6666666666666666666666666666666666666666",
};
constexpr auto stair_table = tile_rows<40, 20>(stair_rows);

}  // namespace

void stage66D::build() {
  build_passage(plan, stair_table);
  use_enemy_slots<20>(shield_knights);
  set_static_door(exit_door);
}

void stage66D::place_enemies() {
  if (!first_placement()) return;
  place_all(rollers, roller_points);
  place_all(shooters, shooter_points);
  place_all(shield_knights, knight_points);
}
