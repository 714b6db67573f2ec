#include "stages/stage82D.h"

#include "actors/deer.h"

namespace {

// Entered only through cell 82's rooms: the start point is never used.
constexpr arena_plan plan{.bgm = 2, .start_x = 50, .start_y = 50, .background = 11};
// The kills of the whole chain that make the great.
constexpr int32_t great_kills = 38;

constexpr page_text closing_pages[] = {
    {"また負けた・・・", "お願いだから、もう荒らしに来ないで・・・", "", "", 20, 1},
    {"ここはもう飽きたから、", "来ないよー。", "", "", 7, 0},
    {"・・・。", "", "", "", 20, 1},
};
static_assert(pages_fit(closing_pages));

// A closed hall of code 2: a ceiling two rows deep, walls at both ends,
// the floor at y 550.
constexpr const char* hall_rows[] = {
    "22222222222222", "22222222222222", "20000000000002", "20000000000002",
    "20000000000002", "20000000000002", "20000000000002", "20000000000002",
    "20000000000002", "20000000000002", "20000000000002", "22222222222222",
    "22222222222222", "22222222222222", "22222222222222", "22222222222222",
    "22222222222222", "22222222222222", "22222222222222", "22222222222222",
};
constexpr auto hall_table = tile_rows<14, 20>(hall_rows);

}  // namespace

void stage82D::build() {
  build_arena(plan);
  use_enemy_slots<1>(alts);
  set_pages(closing, {parked_award, parked_award, 0}, closing_pages);
  map.load(700, 1000, hall_table);
}

void stage82D::place_enemies() {
  if (first_placement()) spawn_enemy(alts, 300, 150, 0);
}

void stage82D::script(deer& player) {
  clear_when(player, spawn_count >= 1 && alts[0].alive == 0, kill_count() >= great_kills,
             &closing);
}

void stage82D::award_clear(deer& player) { grant(player, awards::clear_4); }

void stage82D::award_great(deer& player) { grant(player, awards::great_4); }
