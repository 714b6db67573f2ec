/*
 * Lays out the room behind cell 44 as a passage. build loads the plan and the 40 by 20 arch table,
 * sets enemy slots by the birds array and sets the single door. place_enemies then fills birds,
 * crawlers and walkers from fixed point lists. It returns at once unless first_placement() is
 * true, so the three lists are placed only on such a call.
 */
#include "stages/stage44B.h"

namespace {

constexpr passage_plan plan{.music = 3, .background = 1, .map_width = 2000,
                            .map_height = 1000};

// Six birds at one height of 300, spaced 300 apart across the 2000-wide map.
constexpr unit_at bird_points[] = {{300, 300, 1},  {600, 300, 1},  {900, 300, 1},
                                   {1200, 300, 1}, {1500, 300, 1}, {1800, 300, 1}};
// Each shut inside one of the arches.
constexpr unit_at crawler_points[] = {{500, 700, 1}, {950, 700, 1}};
constexpr unit_at walker_points[] = {{1600, 700, 1}};

// The door sits near the top right corner and leads to stage 136 at x 0, y 620.
constexpr door_record exit_door{.x = 1950, .y = 100, .to = {.x = 0, .y = 620, .stage = 136}};

// Arches of legs, shoulders and a two-cell top; the chamber's roof and
// wall, open below, and the three blocks that climb to the door.
constexpr const char* arch_rows[] = {
    "0000000000000000000000000000000000111111",
    "0000000000000000000000000000000000100000",
    "0000300000000000000000000000000000100000",
    "0000000000000000000000000000000000100003",
    "0000000000000000000000000000000000100000",
    "0000000000000000000000000000000000100000",
    "0000000000000000000000000000000000103000",
    "0000000000000000000000000000000000100000",
    "0000000000000000000000000000000000100000",
    "0000000000000000000000000000000000100003",
    "0000000000000000000000000000000000000000",
    "0000000000000000000000000000000000000000",
    "0000000001100000000001100000000001100000",
    "0000011110011110011110011110011110011110",
    "0000010000000010010000000010010000000010",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
    "3333333333333333333333333333333333333333",
};
// Each of the 20 strings is one row of 40 characters, matching the <40, 20> given to tile_rows.
constexpr auto arch_table = tile_rows<40, 20>(arch_rows);

}  // namespace

void stage44B::build() {
  build_passage(plan, arch_table);
  // The slot count of 20 matches the size of every enemy array in this class.
  use_enemy_slots<20>(birds);
  set_static_door(exit_door);
}

void stage44B::place_enemies() {
  if (!first_placement()) return;
  place_all(birds, bird_points);
  place_all(crawlers, crawler_points);
  place_all(walkers, walker_points);
}
