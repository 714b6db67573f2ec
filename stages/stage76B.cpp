#include "stages/stage76B.h"

#include "actors/deer.h"

namespace {

// The music of cell 76 after its intro, so the door does not restart it.
// The start point serves no door and is never used.
constexpr arena_plan plan{.bgm = 9, .start_x = 50, .start_y = 500, .background = 16};

constexpr page_text closing_pages[] = {
    {"バカな・・・", "この私が・・・敗れるだと・・・！？", "", "", 4, 1},
    {"ありえん・・・", "ありえんのダヨ・・・", "", "", 4, 1},
    {"勝った・・・", "", "", "", 1, 0},
    {"みんな、ヘトロ、ありがとう・・・。", "残るはニンゲンの王だけだ。", "", "", 1, 0},
};
static_assert(pages_fit(closing_pages));

// A tall hall open to the right: ledges of one cell on the left to climb
// by, the floor at y 800.
constexpr const char* hall_rows[] = {
    "777777777777777777", "700000000000000000", "700000000000000000", "700000000000000000",
    "700000000000000000", "700070000000000000", "700000000000000000", "700000000000000000",
    "770000000000000000", "700000000000000000", "700000000000000000", "700070000000000000",
    "700000000000000000", "700000000000000000", "770000000000000000", "700000000000000000",
    "777777777777777777", "333333333333333333", "333333333333333333", "333333333333333333",
};
constexpr auto hall_table = tile_rows<18, 20>(hall_rows);

}  // namespace

void stage76B::build() {
  build_arena(plan);
  use_enemy_slots<10>(giants);
  set_pages(closing, {parked, parked, 0}, closing_pages);
  map.load(900, 1000, hall_table);
}

void stage76B::place_enemies() {
  if (first_placement()) spawn_enemy(giants, 400, 50, 1);
}

// Damage taken in cell 76's first room counts against the great.
void stage76B::script(deer& player) {
  clear_when(player, giants[0].alive == 0 && spawn_count > 0, no_damage(), &closing);
}

void stage76B::award_clear(deer& player) {
  grant_flag(player, "スキル「MSアップ3」を会得した！", "", player.skills[27]);
}

void stage76B::award_great(deer& player) { grant(player, awards::great_5); }
