/*
 * Builds the worm's room as a hunt stage on a 20-by-20 tile table, with four shooters and the worm
 * placed only on the first placement. build() shows both message sets at the same place and leaves
 * them inactive. script() returns early until run_intro reports done. After that it calls
 * clear_at_target with the worm's first slot and the closing pages, once at least one kill is
 * counted.
 */
#include "stages/stage15B.h"

namespace {

// A door room: the arrival point is the door's, not a start point.
constexpr passage_plan plan{.music = 3, .background = 1, .map_width = 1000, .map_height = 1000};

// Both message sets use this place; its x is stage_frame::parked rather than a map position, and
// its y of 750 sits just above the floor, which starts at 800.
constexpr figure_place figure_at{stage_frame::parked, 750, 4};
constexpr intro_form intro_plan{.form = 2, .limit = 20005, .modal_count = true};

constexpr page_text intro_pages[] = {
    {"見つけたぞ、ミミズめ！", "タワー君のおじいちゃんの形見を盗んだのはお前だな！",
     "返してもらうぞ！", "", 1, 0},
};
constexpr page_text closing_pages[] = {
    {"おじいちゃんの形見を取り返した！", "タワー君のお願い②に続く！", "", "", 0, 0},
};
static_assert(pages_fit(intro_pages) && pages_fit(closing_pages));

// At 50 px a cell (1000 px over 20 columns), x 0 falls within the left ledges at columns 0-3 and x
// 900 within the right ones at columns 16-19, on the ledge rows 6 and 11.
constexpr unit_at shooter_points[] = {{0, 450, 0}, {0, 200, 0}, {900, 450, 0}, {900, 200, 0}};
constexpr unit_at worm_point[] = {{700, 750, 0}};

// A ceiling, four-cell ledges out of both sides at rows 6 and 11, the
// floor from y 800.
constexpr const char* rows[] = {
    "11111111111111111111", "00000000000000000000", "00000000000000000000",
    "00000000000000000000", "00000000000000000000", "00000000000000000000",
    "11110000000000001111", "00000000000000000000", "00000000000000000000",
    "00000000000000000000", "00000000000000000000", "11110000000000001111",
    "00000000000000000000", "00000000000000000000", "00000000000000000000",
    "00000000000000000000", "11111111111111111111", "11111111111111111111",
    "11111111111111111111", "11111111111111111111",
};
// 20 columns by 20 rows, which matches the plan's 1000 by 1000 px at 50 px a cell.
constexpr auto table = tile_rows<20, 20>(rows);

}  // namespace

void stage15B::build() {
  build_quota(plan, table);
  use_enemy_slots<20>(shooters);
  set_pages(intro, figure_at, intro_pages);
  set_pages(closing, figure_at, closing_pages);
  intro.active = 0;
  closing.active = 0;
}

void stage15B::place_enemies() {
  if (!first_placement()) return;
  place_all(shooters, shooter_points);
  place_all(worms, worm_point);
}

void stage15B::script(deer& player) {
  // Every later step waits on this return, so the clear check cannot run while the intro pages are
  // still up.
  if (run_intro(intro, player, intro_plan) != intro_step::done) return;
  clear_at_target(kill_count() >= 1, worms[0], player, &closing);
}
