/*
 * Builds Mari's room on the way to the sanctuary and fills it. build loads the 40-by-20 tile grid
 * under the plan, sets the enemy slots, parks the one-page intro and fixes the door to stage 132.
 * place_enemies spawns the five groups once, and script runs the intro on every call. tiles()
 * hands the same constant grid to other rooms, so an edit to way_rows changes them too.
 */
#include "stages/stage87.h"

#include <iterator>

namespace {

constexpr passage_plan plan{.music = 10, .background = 12, .start_x = 0, .start_y = 720,
                            .map_width = 2000, .map_height = 1000};

constexpr int32_t mari_face = 7;
constexpr page_text intro_pages[] = {
    {"ここに、神様はいるのかな・・・。", "", "", "", mari_face, 0},
};
// Fails the build if a page overflows or if the page count moves away from 1.
static_assert(pages_fit(intro_pages) && std::size(intro_pages) == 1);

constexpr unit_at first_flame[] = {{850, 550, 1}};
constexpr unit_at wind_points[] = {{800, 500, 0}};
constexpr unit_at last_flame[] = {{1900, 200, 0}};
constexpr unit_at walker_points[] = {{1350, 350, 1}, {1600, 150, 1}};
constexpr unit_at crawler_points[] = {{1900, 100, 1}};

// On the block of row 3 at the top right.
constexpr door_record exit_door{.x = 1950, .y = 100, .to = {.x = 0, .y = 670, .stage = 132}};

// A great rock from the top over columns 17-24; under it a low passage
// between rows 11 and 14 that rises at its right end into the hall of
// ledges; the ground of rows 15-19 below everything.
constexpr const char* way_rows[] = {
    "8888888888888888866666666666666666666666",
    "0000000000000000066666666000000000000000",
    "0000000000000000066666666000000000000600",
    "0000000000000000066666666000000000000066",
    "0000000000000000066666666000000066000000",
    "0000000000000000066666666000000000000000",
    "0000000000000000066666666000000000000000",
    "0000000000000000066666666000000000000000",
    "0000000000000000066666666006600000000000",
    "0000000000000000006666666000000000000000",
    "0000000000000000006666666000000000000000",
    "0000000000000000006666666666666666666006",
    "0000000000000000000000000000000000000066",
    "0000000000000000000000000000000000000066",
    "0000000000000000006666666666666666666666",
    "2222222222222222222222222222222222222222",
    "2222222222222222222222222222222222222222",
    "2222222222222222222222222222222222222222",
    "2222222222222222222222222222222222222222",
    "2222222222222222222222222222222222222222",
};
// The grid has 40 columns by 20 rows over a 2000 by 1000 map, which gives 50-pixel cells. So the
// door at x 1950, y 100 lies in column 39, row 2, just above the blocks of row 3 in columns 38 and
// 39.
constexpr auto way_table = tile_rows<40, 20>(way_rows);

}  // namespace

std::span<const int32_t> sanctuary_way::tiles() { return way_table; }

void stage87::build() {
  build_passage(plan, way_table);
  use_enemy_slots<20>(flames);
  park_intro(intro, intro_pages);
  set_static_door(exit_door);
}

void stage87::place_enemies() {
  // Spawning happens only on the first placement, so later calls add nothing.
  if (!first_placement()) return;
  place_all(flames, first_flame);
  place_all(winds, wind_points);
  place_all(flames, last_flame);
  place_all(walkers, walker_points);
  place_all(crawlers, crawler_points);
}

void stage87::script(deer& player) { run_intro(intro, player, passage_intro::third_frame); }
