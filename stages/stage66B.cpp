#include "stages/stage66B.h"

namespace {

// A new number: the first door of the chain restarts the music.
constexpr passage_plan plan{.music = 4, .background = 6, .map_width = 1000,
                            .map_height = 1000};

// The first inside the right wall; the last and the knight inside the
// floor over the lower corridor, which the knight drops into.
constexpr unit_at zigzagger_points[] = {
    {950, 200, 0}, {750, 200, 0}, {550, 200, 0}, {350, 200, 0}, {350, 550, 0}};
constexpr unit_at knight_points[] = {{350, 550, 0}};

constexpr door_record exit_door{.x = 950, .y = 800, .to = {.x = 0, .y = 400, .stage = 122}};

// Solid rock around three ways: the upper corridor (rows 4-8), the
// crawlway of row 10 and the lower corridor (rows 12-16), joined by the
// holes at (18, 9) and (1, 11).
constexpr const char* corridor_rows[] = {
    "66666666666666666666", "66666666666666666666", "66666666666666666666",
    "66666666666666666666", "00000000000000000006", "00000000000000000006",
    "00000000000000000006", "00000000000000000006", "00000000000000000006",
    "66666666666666666606", "60000000000000000006", "60666666666666666666",
    "60000000000000000000", "60000000000000000000", "60000000000000000000",
    "60000000000000000000", "60000000000000000000", "66666666666666666666",
    "66666666666666666666", "66666666666666666666",
};
constexpr auto corridor_table = tile_rows<20, 20>(corridor_rows);

}  // namespace

void stage66B::build() {
  build_passage(plan, corridor_table);
  use_enemy_slots<20>(zigzaggers);
  set_static_door(exit_door);
}

void stage66B::place_enemies() {
  if (!first_placement()) return;
  place_all(zigzaggers, zigzagger_points);
  place_all(shield_knights, knight_points);
}
