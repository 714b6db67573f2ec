#include "stages/stage70B.h"

#include "actors/deer.h"

namespace {

constexpr arena_plan plan{.bgm = 14, .start_x = 50, .start_y = 50, .background = 1};

constexpr page_text closing_pages[] = {
    {"はいおしまい。", "", "", "", 12, 1},
    {"そういえば、南で盗賊団が", "暴れてるらしいのよ。", "ちょっと見てきてくれない？", "", 12, 1},
    {"・・・わかった。", "通り道だし、ついでに懲らしめておこう。", "", "", 1, 0},
    {"フフフ・・・。", "", "", "", 12, 1},
};
static_assert(pages_fit(closing_pages));

// A ceiling, perches in the air, and the ground at y 650; the player
// comes in at the left and drops to the perch of row 12.
constexpr const char* room_rows[] = {
    "77777777777777", "77777777777777", "00000000000000", "00000000000000",
    "00000000000000", "00000330000000", "00000000000000", "00000000000000",
    "00030000030000", "00000000000000", "00000000000003", "00000000000003",
    "30000000000033", "33333333333333", "33333333333333", "33333333333333",
    "33333333333333", "33333333333333", "33333333333333", "33333333333333",
};
constexpr auto room_table = tile_rows<14, 20>(room_rows);

}  // namespace

void stage70B::build() {
  use_enemy_slots<1>(rivals);
  build_duel(plan, closing, closing_pages, room_table);
}

void stage70B::place_enemies() {
  if (first_placement()) spawn_enemy(rivals, duel_x, duel_y, duel_facing);
}

void stage70B::script(deer& player) { finish_duel(player, closing); }

void stage70B::award_great(deer& player) {
  grant_flag(player, "スキル「空中ダッシュ」を会得した！", "", player.skills[11]);
}
