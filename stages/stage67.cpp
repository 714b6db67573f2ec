#include "stages/stage67.h"

#include "actors/deer.h"

namespace {

constexpr arena_plan plan{.bgm = 16, .start_x = 50, .start_y = 420, .background = 10};
constexpr intro_form intro_plan{.form = 2, .limit = 20005, .modal_count = true};
constexpr int32_t fight_music = 1;

constexpr page_text intro_pages[] = {
    {"王の間はこの先のはずだ・・・。", "", "", "", 1, 0},
    {"あ。", "", "", "", 7, 1},
    {"あ・・・", "", "", "", 1, 0},
    {"やっと来てくれたんだ！", "ねえねえ、遊ぼうよ！", "", "", 7, 1},
    {"ごめん、王に会って戦争を止めなきゃいけないんだ。", "今は急いでるんだよ。", "だから少し待っててくれないか？", "", 1,
     0},
    {"？", "", "", "", 7, 1},
    {"・・・。", "", "", "", 1, 0},
};
// Held as at cell 7 but never shown here: the phase comes in silence.
constexpr page_text warning_pages[] = {
    {"気をつけろ！", "マリが殺陣を発動するぞ！", "", "", 2, 1},
    {"殺陣中はヤツに攻撃は通らない！", "避けて凌ぐのだ！", "", "", 2, 1},
    {"誰や。", "", "", "", 1, 0},
};
constexpr page_text closing_pages[] = {
    {"戦争が終わったら、今度は本気で遊ぼうね！", "", "", "", 7, 1},
    {"（やっぱり手加減してたのか・・・）", "わかった、戦争が終わったら", "思いきり勝負しよう。", "", 1, 0},
    {"(その前に逃げよう！)", "", "", "", 1, 0},
};
static_assert(pages_fit(intro_pages) && pages_fit(warning_pages) && pages_fit(closing_pages));

constexpr auto field_table = open_field<13>(6, 6);

}  // namespace

void stage67::build() {
  build_arena(plan);
  use_enemy_slots<1>(maris);
  park_intro(intro, intro_pages);
  set_pages(closing, {parked, parked, 0}, closing_pages);
  set_pages(warning, {parked, parked, 0}, warning_pages);
  map.load(650, 1000, field_table);
}

void stage67::place_enemies() {
  if (first_placement()) spawn_enemy(maris, 600, 420, 0);
}

void stage67::script(deer& player) {
  run_intro(intro, player, intro_plan, fight_music);
  if (warn_of_final_phase(maris[0], warning, player, false)) return;
  clear_when(player, boss_down_after_intro(maris[0], intro), no_damage(), &closing);
}

void stage67::award_clear(deer& player) {
  grant_flag(player, "スキル「MSアップ4」を会得した！", "", player.skills[28]);
}

void stage67::award_great(deer& player) { grant(player, awards::great_5); }
