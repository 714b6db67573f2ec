/*
 * Sets up cell 75 as a boss arena with one warrior on the shared lesson_field map, an intro before
 * the duel and a closing scene after it. Each frame, script runs the intro and then tests whether
 * the warrior is down while the player lives. If so, and clear_state is not 1, it switches to the
 * farewell music. It then hands the result and the closing scene to clear_when; a clear grants the
 * sword skill.
 */
#include "stages/stage75.h"

#include "actors/deer.h"

namespace {

constexpr arena_plan plan{.bgm = 16, .start_x = 50, .start_y = 420, .background = 9};
constexpr intro_form intro_plan{.form = 2, .limit = 20005, .modal_count = false};
constexpr int32_t fight_music = 18;
constexpr int32_t farewell_music = 19;

constexpr page_text intro_pages[] = {
    {"ヘトロ！", "こんなところにいたのか。", "", "", 1, 0},
    {"ここまで来たということは、", "ほかの三人は敗れたということか。", "", "", 6, 1},
    {"フン、情けない連中だ。", "", "", "", 6, 1},
    {"ヘトロ・・・？", "何を言っているんだ？", "", "", 1, 0},
    {"俺はゴロゾの四天王の一人。", "ここでお前を始末する。", "", "", 6, 1},
    {"何の冗談だ！？", "", "", "", 1, 0},
    {"冗談ではない。", "お前を倒すために、", "お前の戦い方をずっと見てきたのだ。", "", 6, 1},
    {"・・・", "", "", "", 1, 0},
};
constexpr page_text closing_pages[] = {
    {"ぐっ・・・", "見事だ・・・。", "", "", 6, 1},
    {"ヘトロ！", "", "", "", 1, 0},
    {"案ずるな・・・", "俺はゴロゾに従うふりをしていただけだ。", "", "", 6, 1},
    {"ふり・・・？", "", "", "", 1, 0},
    {"ヤツのそばにいれば、", "ヤツを倒す手がかりがつかめると思ってな。", "", "", 6, 1},
    {"それなら、なぜ戦う必要があった！", "", "", "", 1, 0},
    {"俺の最後の技を伝えるためだ。", "", "", "", 6, 1},
    {"あれは命と引きかえに放つ技。", "受けた者だけが会得できる。", "", "", 6, 1},
    {"裁きの剣ハイリゲヒルシュ・・・", "俺からの餞別だ。", "", "", 6, 1},
    {"いいか・・・", "闇には、光で立ち向かえ・・・。", "", "", 6, 1},
    {"ヘトロ！！", "", "", "", 1, 0},
    {"ゴロゾを・・・", "頼んだぞ・・・", "", "", 6, 1},
    {"・・・・・・。", "", "", "", 6, 1},
    {"ヘトロ・・・。", "", "", "", 1, 0},
    {"その思い、無駄にはしない。", "ゴロゾは必ず倒す！", "", "", 1, 0},
};
static_assert(pages_fit(intro_pages) && pages_fit(closing_pages));

}  // namespace

void stage75::build() {
  build_arena(plan);
  // Reserves one slot in warriors.
  use_enemy_slots<1>(warriors);
  park_intro(intro, intro_pages);
  set_pages(closing, {parked, parked, 0}, closing_pages);
  map.load(650, 1000, lesson_field);  // the ground of the warrior's lessons
}

void stage75::place_enemies() {
  // The warrior spawns only on the first placement; later calls do nothing.
  if (first_placement()) spawn_enemy(warriors, 600, 400, 0);
}

void stage75::script(deer& player) {
  run_intro(intro, player, intro_plan, fight_music);
  // A player who fell in the same frame gets no clear.
  const bool beaten = boss_down_after_intro(warriors[0], intro) && player.hp > 0;
  // Once clear_state is 1, the farewell switch is skipped on every later frame.
  if (beaten && clear_state != 1) switch_music(farewell_music);
  clear_when(player, beaten, no_damage(), &closing);
}

void stage75::award_clear(deer& player) {
  // skills[18] is the player entry handed to grant_flag with the message.
  grant_flag(player, "「裁きの剣ハイリゲヒルシュ」を会得した！", "", player.skills[18]);
}

// This cell's great award is great_5.
void stage75::award_great(deer& player) { grant(player, awards::great_5); }
