/*
 * Builds a 650 by 2000 pit from a 13 by 40 tile grid, with the start at (0, 1670) near the bottom
 * and a fixed door at (0, 100) near the top. On the first placement only, place_enemies puts a
 * ceiling of boards over the start, crawlers, boards up the climb, walkers near the top and one
 * pursuer. script runs the intro pages.
 */
#include "stages/stage37.h"

namespace {

constexpr passage_plan plan{.music = 4, .background = 11, .start_x = 0, .start_y = 1670,
                            .map_width = 650, .map_height = 2000};

constexpr page_text intro_pages[] = {
    {"穴に落ちたエレレレは、", "穴の底にたまっていた混沌のかたまりに", "呪いをかけられてしまった！", "", 0, 0},
    {"こいつの攻撃を避けながら穴から出よう！", "", "", "", 1, 0},
};
static_assert(pages_fit(intro_pages));

// A row of crumbling boards over the start, then the climb.
constexpr unit_at ceiling_board_points[] = {
    {0, 1600, 1},   {50, 1600, 1},  {100, 1600, 1}, {150, 1600, 1}, {200, 1600, 1},
    {250, 1600, 1}, {300, 1600, 1}, {350, 1600, 1}, {400, 1600, 1}, {450, 1600, 1},
    {500, 1600, 1}, {550, 1600, 1}, {600, 1600, 1},
};
constexpr unit_at crawler_points[] = {{0, 1400, 1}, {550, 1400, 1}};
constexpr unit_at climb_board_points[] = {{450, 1450, 1}, {250, 1150, 1}, {100, 1050, 1},
                                          {600, 550, 1},  {600, 400, 1},  {600, 250, 1}};
constexpr unit_at walker_points[] = {{0, 400, 1}, {350, 250, 1}};
// On the spot of one of the boards.
constexpr unit_at pursuer_points[] = {{250, 1150, 1}};

// Leads to stage 113 at (0, 1670), the same start point this room uses.
constexpr door_record exit_door{.x = 0, .y = 100, .to = {.x = 0, .y = 1670, .stage = 113}};

// Ground at the bottom, shelves of rows 26, 18 and 12 open on alternate
// sides, and above the last one the walls and blocks up to the door.
constexpr const char* pit_rows[] = {
    "1111111111111",
    "0000000010000",
    "0000000010000",
    "1000000010000",
    "0000000010010",
    "0000000010010",
    "0000000110010",
    "0000000010010",
    "0000000010010",
    "1000000010010",
    "0000000000010",
    "0000000000010",
    "1111111111110",
    "0000000000000",
    "0000000000000",
    "0000000000001",
    "0000000000000",
    "0000000000000",
    "0011111111111",
    "0000000000000",
    "0000000000000",
    "0000000000000",
    "0000000000000",
    "0000000000000",
    "0000000000000",
    "0000000000000",
    "1111111110000",
    "0000000000000",
    "0000000000000",
    "0000000000000",
    "0000000000000",
    "0000000000000",
    "0000000000000",
    "0000000000000",
    "3333333333333",
    "3333333333333",
    "3333333333333",
    "3333333333333",
    "3333333333333",
    "3333333333333",
};
// 13 columns by 40 rows, at 50 a cell, make the 650 by 2000 map.
constexpr auto pit_table = tile_rows<13, 40>(pit_rows);

}  // namespace

void stage37::build() {
  build_passage(plan, pit_table);
  use_enemy_slots<35>(boards);
  park_intro(intro, intro_pages);
  set_static_door(exit_door);
}

void stage37::place_enemies() {
  if (!first_placement()) return;
  // The thirteen boards run from x 0 to 600 in steps of 50, across the whole 650 width at y 1600,
  // just above the start height of 1670.
  place_all(boards, ceiling_board_points);
  place_all(crawlers, crawler_points);
  // Both board lists share one array: 13 ceiling boards and 6 climbing ones take 19 of the 35
  // slots.
  place_all(boards, climb_board_points);
  place_all(walkers, walker_points);
  place_all(pursuers, pursuer_points);
}

void stage37::script(deer& player) { run_intro(intro, player, passage_intro::seventh_frame); }

void stage37::award_clear(deer&) {}
