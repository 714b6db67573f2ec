/*
 * Sets up the fight with Mari in a boss arena. build lays out the arena, puts one enemy slot in
 * use, parks the intro pages, sets the closing ones and loads an open field 650 wide and 1000
 * high. place_enemies spawns Mari once. script runs the intro and then tests the clear, and the
 * award methods grant a skill flag on clear and a fixed award on great.
 */
#include "stages/stage53.h"

#include "actors/deer.h"

namespace {

constexpr arena_plan plan{.bgm = 16, .start_x = 50, .start_y = 420, .background = 3};
constexpr intro_form intro_plan{.form = 2, .limit = 20005, .modal_count = false};
constexpr int32_t fight_music = 1;

constexpr page_text intro_pages[] = {
    {"エレレレがたどり着いた場所には、", "無数の精霊兵が倒れていた・・・。", "", "", 0, 0},
    {"な、なんだこれは・・・！？", "", "", "", 1, 0},
    {"ん", "", "", "", 7, 1},
    {"女の子・・・？", "どうしてこんなところに・・・。", "", "", 1, 0},
    {"さっきの人たちはつまんなかったなぁ。", "すぐ壊れちゃうんだもん。", "でもお兄さんは楽しませてくれそう！", "", 7,
     1},
    {"（すごい殺気だ・・・！）", "（まさかこの子が精霊軍を・・・？）", "", "", 1, 0},
    {"あたしはマリ！", "いっくよ～！", "", "", 7, 1},
    {"こ、この子があのマリ！？", "", "", "", 1, 0},
    {"マリ", "ニンゲン最強と噂される子供。", "戦いが大好きで、強者を見つけては勝負を挑む。", "", 0, 0},
};
constexpr page_text closing_pages[] = {
    {"お兄さん、けっこう強いね！", "今日はこのへんにしといてあげる。また明日ね！", "", "", 7, 1},
    {"なんて強さだ・・・。", "しかもあれで手加減していたのか・・・。", "", "", 1, 0},
};
static_assert(pages_fit(intro_pages) && pages_fit(closing_pages));

constexpr auto field_table = open_field<13>(2, 2);

}  // namespace

void stage53::build() {
  build_arena(plan);
  // Only one of the two slots in maris is put in use, matching the single spawn below.
  use_enemy_slots<1>(maris);
  park_intro(intro, intro_pages);
  set_pages(closing, {parked, parked, 0}, closing_pages);
  map.load(650, 1000, field_table);
}

void stage53::place_enemies() {
  if (first_placement()) spawn_enemy(maris, 600, 420, 0);
}

void stage53::script(deer& player) {
  run_intro(intro, player, intro_plan, fight_music);
  // The test kill_count() == 1 holds once the one spawned Mari is down, and the closing pages are
  // passed by address.
  clear_when(player, kill_count() == 1, no_damage(), &closing);
}

void stage53::award_clear(deer& player) {
  grant_flag(player, "スキル「スラッシュ」を会得した！", "", player.skills[6]);
}

void stage53::award_great(deer& player) { grant(player, awards::great_2); }
