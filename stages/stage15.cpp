#include "stages/stage15.h"

namespace {

constexpr passage_plan plan{.music = 3, .background = 1, .start_x = 1950, .start_y = 750,
                            .map_width = 2000, .map_height = 1000};

constexpr figure_place tower_at{1900, 750, 4};

constexpr page_text ask_pages[] = {
    {"あっ！エレレレさんだ！", "", "", "", 11, 1},
    {"キミは誰だい？", "", "", "", 1, 0},
    {"ボクはタワー。", "この先にいるミミズに、おじいちゃんの形見を盗まれたんだ。",
     "でも危なくて、ボクじゃ取り返しに行けないよ・・・。", "", 11, 1},
    {"わかった。", "私が取り返してきてあげよう！", "", "", 1, 0},
};
constexpr page_text urge_pages[] = {
    {"エレレレさん、急いで！", "ミミズが遠くに行っちゃうよ！", "", "", 11, 1},
};
static_assert(pages_fit(ask_pages) && pages_fit(urge_pages));

constexpr unit_at shooter_points[] = {{1200, 500, 0}, {1000, 500, 1}, {1400, 500, 0},
                                      {1700, 300, 0}, {0, 450, 1},    {0, 700, 1},
                                      {0, 200, 1}};
constexpr unit_at runner_points[] = {{1400, 750, 1}, {1200, 750, 1}, {1000, 750, 1},
                                     {800, 750, 1}};
// Inside the left ledge of row 6.
constexpr unit_at sprinter_points[] = {{0, 300, 1}, {0, 300, 1}, {0, 300, 1}};

constexpr door_record exit_door{.x = 1950, .y = 150, .to = {.x = 500, .y = 750, .stage = 108}};

// The wall of the pocket at column 36, the only way out of it.
constexpr map_cell barrier[] = {{36, 12}, {36, 13}, {36, 14}};

// A ceiling, the ground from y 800; the pocket of columns 37-39 closed by
// the cap of row 4 and the wall of column 36; the wall of column 18 and
// the shelves of rows 8 and 12; ledges at the left (rows 6 and 11), at
// row 6 over columns 9-18 and at row 15 beside the barrier. The blocks at
// (6, 14), (5, 12), (5, 9) and (7, 7) climb from the ground to the ledge
// of row 6; those at (31, 6) and (33, 4) from the upper shelf to the cap.
constexpr const char* pocket_rows[] = {
    "1111111111111111111111111111111111111111", "0000000000000000000000000000000000000000",
    "0000000000000000000000000000000000000000", "0000000000000000000000000000000000000000",
    "0000000000000000001000000000000001001111", "0000000000000000001000000000000000001000",
    "1111000001111111111000000000000100001000", "0000000100000000001000000000000000001000",
    "0000000000000000001111111111111111111000", "0000010000000000000000000000000000001000",
    "0000000000000000000000000000000000001000", "1111000000000000000000000000000000001000",
    "0000010000000000001111111111111111111000", "0000000000000000000000000000000000001000",
    "0000001000000000000000000000000000001000", "0000000000000000000000000000001111111000",
    "1111111111111111111111111111111111111111", "1111111111111111111111111111111111111111",
    "1111111111111111111111111111111111111111", "1111111111111111111111111111111111111111",
};
constexpr auto pocket_table = tile_rows<40, 20>(pocket_rows);

}  // namespace

void stage15::build() {
  build_passage(plan, pocket_table);
  use_enemy_slots<20>(shooters);
  set_pages(tower_asks, tower_at, ask_pages);
  set_pages(tower_urges, tower_at, urge_pages);
  tower_urges.active = 0;
  set_static_door(exit_door);
}

void stage15::place_enemies() {
  if (!first_placement()) return;
  place_all(shooters, shooter_points);
  place_all(runners, runner_points);
  place_all(sprinters, sprinter_points);
}

void stage15::script(deer& player) {
  if (tower_urges.active != 0) {
    talk(tower_urges, player);
    return;
  }
  if (talk(tower_asks, player)) {
    clear_barrier(barrier);
    tower_asks.active = 0;
    tower_urges.active = 1;
  }
}

void stage15::draw_extra() {
  draw_if_active(tower_asks);
  draw_if_active(tower_urges);
}
