/*
 * Builds the tower room. build loads the 20-by-40 grid under the plan, sets the enemy slots and
 * fixes the door to stage 134. place_enemies spawns the high birds, then the low birds, then the
 * carriers, and only on the first placement.
 */
#include "stages/stage87C.h"

namespace {

// The cavern's music plays on.
constexpr passage_plan plan{.music = 0, .background = 6, .map_width = 1000,
                            .map_height = 2000};

// These sit in the upper part of the shaft, between y 100 and y 700 of its 2000-pixel height.
constexpr unit_at high_bird_points[] = {{650, 100, 1}, {0, 200, 1}, {0, 300, 1}, {900, 700, 1}};
// These sit lower down, between y 1100 and y 1600, above the floor rows that begin at y 1850.
constexpr unit_at low_bird_points[] = {{200, 1100, 1}, {800, 1100, 1}, {0, 1600, 1},
                                       {900, 1600, 1}};
constexpr unit_at carrier_points[] = {{300, 1050, 1}, {550, 550, 1}};

// On the topmost ledge.
constexpr door_record exit_door{.x = 500, .y = 50, .to = {.x = 0, .y = 520, .stage = 134}};

// Short ledges, mostly three rows apart, zigzagging up from the floor of
// rows 37-39 to the single block at the top.
constexpr const char* tower_rows[] = {
    "00000000000000000000",
    "00000000000000000000",
    "00000000006000000000",
    "00000660000000000000",
    "00000000000000000000",
    "00000000000000000000",
    "06600000000000000000",
    "00000000000000000000",
    "00000000000000000000",
    "00006660000000000000",
    "00000000000000000000",
    "00000000000000000000",
    "00000000006666000000",
    "00000000000000000000",
    "00000000000000000000",
    "00000000000000000000",
    "00000000000000006660",
    "00000000000000000000",
    "00000000000000000000",
    "00000000006660000000",
    "00000000000000000000",
    "00000000000000000000",
    "00000666600000000000",
    "00000000000000000000",
    "00000000000000000000",
    "66600000000000000000",
    "00000000000000000000",
    "00000000000000000000",
    "00006660000000000000",
    "00000000000000000000",
    "00000000000000000000",
    "00000000066600000000",
    "00000000000000000000",
    "00000000000000000000",
    "00000000000000066600",
    "00000000000000000000",
    "00000000000000000000",
    "66666666666666666666",
    "66666666666666666666",
    "66666666666666666666",
};
// The grid has 20 columns by 40 rows over 1000 by 2000 pixels, which gives 50-pixel cells. So the
// door at x 500, y 50 is in column 10, row 1, resting on the lone block at row 2, column 10.
constexpr auto tower_table = tile_rows<20, 40>(tower_rows);

}  // namespace

void stage87C::build() {
  build_passage(plan, tower_table);
  use_enemy_slots<20>(high_birds);
  set_static_door(exit_door);
}

void stage87C::place_enemies() {
  if (!first_placement()) return;
  place_all(high_birds, high_bird_points);
  place_all(low_birds, low_bird_points);
  place_all(carriers, carrier_points);
}
