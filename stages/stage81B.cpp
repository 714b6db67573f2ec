/*
 * Runs the rival's first duel. build() reserves the single rival slot and passes the plan, the
 * closing pages and the shared hall table to build_duel. place_enemies() places the rival once at
 * the duel position. script() leaves the finish to finish_duel on each call.
 */
#include "stages/stage81B.h"

#include "actors/deer.h"

namespace {

constexpr arena_plan plan{.bgm = 8, .start_x = 50, .start_y = 50, .background = 12};

constexpr page_text closing_pages[] = {
    {"ふーん、あなたなかなか強いのね。", "いつかまた勝負しましょ！", "", "", 19, 1},
    {"・・・。", "", "", "", 7, 0},
    {"(このピンク、本気を出してないっぽい？)", "", "", "", 7, 0},
};
static_assert(pages_fit(closing_pages));

}  // namespace

void stage81B::build() {
  use_enemy_slots<1>(rivals);
  build_duel(plan, closing, closing_pages, rival_hall_table);
}

void stage81B::place_enemies() {
  if (first_placement()) spawn_enemy(rivals, duel_x, duel_y, duel_facing);
}

void stage81B::script(deer& player) { finish_duel(player, closing); }

void stage81B::award_clear(deer& player) { grant(player, awards::clear_3); }

void stage81B::award_great(deer& player) {
  // A great win sets player.skills[17] through grant_flag, with the message shown.
  grant_flag(player, "スキル「ウィング」を会得した！", "", player.skills[17]);
}
