/*
 * Builds a 2000 by 1000 passage with a hollow pyramid of steps on the floor, six birds in a row
 * above it, three crawlers at floor level, and a fixed door inside the hollow leading to stage 106
 * at (0, 650).
 */
#include "stages/stage44.h"

namespace {

constexpr passage_plan plan{.music = 3, .background = 1, .start_x = 0, .start_y = 700,
                            .map_width = 2000, .map_height = 1000};

// The birds sit 300 apart at one height, from x 300 to 1800.
constexpr unit_at bird_points[] = {{300, 200, 1},  {600, 200, 1},  {900, 200, 1},
                                   {1200, 200, 1}, {1500, 200, 1}, {1800, 200, 1}};
// Two inside the hollow, one in its entrance.
constexpr unit_at crawler_points[] = {{600, 700, 1}, {1200, 700, 1}, {1800, 700, 1}};

// At 50 a cell this is column 9 of row 14, just right of the left side's lowest step in columns 5
// and 6. The door therefore lies inside the shell and is reached through the opening on the right.
constexpr door_record exit_door{.x = 450, .y = 700, .to = {.x = 0, .y = 650, .stage = 106}};

// Steps two columns wide, touching only at their corners, so the shell is
// closed but for row 14 under the right side's last step.
constexpr const char* pyramid_rows[] = {
    "0000000000000000000000000000000000000000",
    "0000000000000000000000000000000000000000",
    "0000000000000000000000000000000000000000",
    "0000000000000000000000000000000000000000",
    "0000000000000000000000000000000000000000",
    "0000000000000000000000000000000000000000",
    "0000000000000000000001100000000000000000",
    "0000000000000000000110011000000000000000",
    "0000000000000000011000000110000000000000",
    "0000000000000001100000000001100000000000",
    "0000000000000110000000000000011000000001",
    "0000000000011000000000000000000110000000",
    "0000000001100000000000000000000001100000",
    "0000000110000000000000000000000000011000",
    "0000011000000000000000000000000000000000",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
};
constexpr auto pyramid_table = tile_rows<40, 20>(pyramid_rows);

}  // namespace

void stage44::build() {
  build_passage(plan, pyramid_table);
  use_enemy_slots<20>(birds);
  set_static_door(exit_door);
}

void stage44::place_enemies() {
  if (!first_placement()) return;
  place_all(birds, bird_points);
  place_all(crawlers, crawler_points);
}
