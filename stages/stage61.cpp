/*
 * Sets up the fight with the Upepe hermit in the hall shared with stage62. build lays out the
 * arena, puts six hermit slots in use, parks the intro, sets the closing pages and loads
 * upepe_hall. place_enemies hands the hermits and boards to place_in_upepe_hall once. script runs
 * the intro and clears at one kill, and the awards grant skills[8] and a great award.
 */
#include "stages/stage61.h"

#include "actors/deer.h"
#include "stages/upepe_hall.h"

namespace {

constexpr arena_plan plan{.bgm = 13, .start_x = 50, .start_y = 500, .background = 5};
constexpr intro_form intro_plan{.form = 2, .limit = 20005, .modal_count = false};
constexpr int32_t fight_music = 2;

constexpr page_text intro_pages[] = {
    {"あなたがウペペ族の長ですか？", "", "", "", 1, 0},
    {"いかにも。", "わしがウペペ族の長じゃ。", "おぬしのことは知っておるぞ、エレレレ。", "", 9, 1},
    {"実はお願いがあって来ました。", "この戦争を終わらせたいのです。", "力を貸してください。", "", 1, 0},
    {"話は聞いておる。", "わしも争いが終わることを願っておる。", "ニンゲンも精霊も、もう十分血を流した。",
     "して、わしに何をしてほしいのじゃ？", 9, 1},
    {"ニンゲンを殺し続けているゴロゾが", "何度倒しても蘇ってくるのです。",
     "その復活の魔法を封じてほしい。", "あなたならできるはずです。", 1, 0},
    {"よかろう。", "ただし、わしを倒せたらの話じゃ！", "", "", 9, 1},
    {"なんでや。", "", "", "", 1, 0},
};
constexpr page_text closing_pages[] = {
    {"ぐわぁーっ！", "約束通り、ゴロゾの復活の魔法は封じてやろう・・・。", "", "", 9, 1},
    {"やったぁー。", "", "", "", 1, 0},
};
static_assert(pages_fit(intro_pages) && pages_fit(closing_pages));

}  // namespace

void stage61::build() {
  build_arena(plan);
  use_enemy_slots<6>(hermits);
  park_intro(intro, intro_pages);
  set_pages(closing, {parked, parked, 0}, closing_pages);
  map.load(650, 1000, upepe_hall);
}

void stage61::place_enemies() {
  // Passes the stage itself with both arrays, the same call stage62 makes with its robots.
  if (first_placement()) place_in_upepe_hall(*this, hermits, boards);
}

void stage61::script(deer& player) {
  run_intro(intro, player, intro_plan, fight_music);
  clear_when(player, kill_count() == 1, no_damage(), &closing);
}

void stage61::award_clear(deer& player) {
  grant_flag(player, "スキル「トリプルウェポン」を会得した！", "", player.skills[8]);
}

void stage61::award_great(deer& player) { grant(player, awards::great_2); }
