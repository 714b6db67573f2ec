#include "stages/stage37B.h"

namespace {

constexpr goal_run_plan plan{.music = 4, .background = 11, .start_x = 0, .start_y = 1670,
                             .map_width = 1000, .map_height = 2000,
                             .great = {great_rule::no_damage}};

constexpr page_text closing_pages[] = {
    {"やった！出口だ！", "", "", "", 1, 0},
    {"太陽の光を浴びたカオスのかたまりは、", "跡形もなく消え去った・・・。", "", "", 0, 0},
};
static_assert(pages_fit(closing_pages));

// The corridor under the roof; below it the maze of small rooms, entered
// from the passage over the band at column 16 and left at column 11, with
// the ladder's shaft free at column 0; the band open at its right end; the
// ledges zigzagging up from the floor.
constexpr const char* climb_rows[] = {
    "11111111111111111111", "00000000000000000000", "01111111111011111111",
    "01000010000001000001", "01111111011111111111", "01000000001000000001",
    "01110111111111111111", "01000000000000100001", "01111101111101111111",
    "01000000001000000001", "01111111111111110111", "00000000000000000000",
    "11111111111111111100", "00000000000000000000", "00000000000000000000",
    "00000000000000000000", "00000000000000000000", "00000000000000000000",
    "00000000000000000000", "00000000000000000111", "00000000000000000000",
    "00000000000111000000", "00000000000000000000", "00000111000000000000",
    "00000000000000000000", "11100000000000000000", "00000000000000000000",
    "00000111000000000000", "00000000000000000000", "00000000000111000000",
    "00000000000000000000", "00000000000000000111", "00000000000000000000",
    "00000000000000000000", "33333333333333333333", "33333333333333333333",
    "33333333333333333333", "33333333333333333333", "33333333333333333333",
    "33333333333333333333",
};
constexpr auto climb_table = tile_rows<20, 40>(climb_rows);

// One walker on each ledge, lowest first.
constexpr course_point ledge_walker_points[] = {
    {900, 1500, 1}, {600, 1400, 1}, {300, 1300, 1}, {0, 1200, 1},
    {300, 1100, 1}, {600, 1000, 1}, {900, 900, 1},
};
constexpr course_point ladder_points[] = {{0, 450, 1}, {0, 300, 1}, {0, 200, 1}};

}  // namespace

stage37B::stage37B() : goal_run(plan) {}

void stage37B::build() {
  build_run(climb_table);
  use_enemy_slots<35>(boards);
  set_pages(closing, {parked, parked, 0}, closing_pages);
}

void stage37B::place_enemies() {
  if (!first_placement()) return;
  place_all(walkers, ledge_walker_points);
  place_row(boards, 0, 950, 750, 1);  // across the whole width
  spawn_enemy(worms, 0, 700, 1);
  spawn_enemy(stalkers, 250, 1150, 1);  // inside a ledge; it flies
  place_all(boards, ladder_points);
  spawn_enemy(walkers, 900, 1500, 1);
  spawn_enemy(goals, 950, 50, 1);
}

void stage37B::script(deer& player) {
  if (!reaches_goal(player)) return;
  closing.show(player);
  clear_at_goal();
}

void stage37B::award_clear(deer& player) { grant(player, awards::stars_3); }

void stage37B::award_great(deer& player) { grant(player, awards::great_3); }
