#include "stages/stage66C.h"

namespace {

// The same number as the room before: the music plays on.
constexpr passage_plan plan{.music = 4, .background = 6, .map_width = 1000,
                            .map_height = 1000};

// In this order the knight, the gate guard and the gunner take element 0
// of their arrays and the bouncers elements 0 and 1: the script watches
// those.
constexpr unit_at upper_left_zigzagger[] = {{300, 200, 0}};
constexpr unit_at upper_knight[] = {{350, 250, 0}};
constexpr unit_at upper_right_zigzagger[] = {{800, 200, 0}};
constexpr unit_at floor_guard[] = {{750, 250, 1}};
constexpr unit_at lower_zigzagger[] = {{300, 700, 0}};
constexpr unit_at lower_gunner[] = {{350, 800, 0}};
constexpr unit_at bouncer_points[] = {{800, 800, 0}, {900, 800, 1}};

// The upper wall's foot: a gap under the rest of it.
constexpr map_cell upper_barrier[] = {{11, 8}};
// The hole from the upper hall down to the crawlway.
constexpr map_cell floor_barrier[] = {{18, 9}};
// The whole lower wall.
constexpr map_cell lower_barrier[] = {{11, 12}, {11, 13}, {11, 14}, {11, 15}, {11, 16}};

constexpr door_record exit_door{.x = 950, .y = 800, .to = {.x = 0, .y = 800, .stage = 123}};

constexpr const char* hall_rows[] = {
    "66666666666666666666", "66666666666666666666", "00000000000600000006",
    "00000000000600000006", "00000000000600000006", "00000000000600000006",
    "00000000000600000006", "00000000000600000006", "00000000000600000006",
    "66666666666666666666", "60000000000000000006", "60666666666666666666",
    "60000000000600000000", "60000000000600000000", "60000000000600000000",
    "60000000000600000000", "60000000000600000000", "66666666666666666666",
    "66666666666666666666", "66666666666666666666",
};
constexpr auto hall_table = tile_rows<20, 20>(hall_rows);

}  // namespace

void stage66C::build() {
  build_passage(plan, hall_table);
  use_enemy_slots<20>(zigzaggers);
}

void stage66C::place_enemies() {
  if (!first_placement()) return;
  place_all(zigzaggers, upper_left_zigzagger);
  place_all(shield_knights, upper_knight);
  place_all(zigzaggers, upper_right_zigzagger);
  place_all(gate_guards, floor_guard);
  place_all(zigzaggers, lower_zigzagger);
  place_all(strong_gunners, lower_gunner);
  place_all(bouncers, bouncer_points);
}

// Four switches, each tested alone every frame; a cleared cell is only
// ever cleared again.
void stage66C::script(deer&) {
  if (guards_gone({&shield_knights[0]}, 1)) clear_barrier(upper_barrier);
  if (guards_gone({&gate_guards[0]}, 1)) clear_barrier(floor_barrier);
  if (guards_gone({&strong_gunners[0]}, 1)) clear_barrier(lower_barrier);
  if (guards_gone({&bouncers[0], &bouncers[1]}, 2)) write_guard_door(exit_door);
}
