#include "stages/stage07.h"

#include "actors/deer.h"

namespace {

constexpr arena_plan plan{.bgm = 16, .start_x = 50, .start_y = 420, .background = 3};
constexpr intro_form intro_plan{.form = 2, .limit = 20005, .modal_count = true};
constexpr int32_t fight_music = 1;

constexpr page_text intro_pages[] = {
    {"・・・！", "この気配は・・・？", "", "", 1, 0},
    {"あ", "", "", "", 7, 1},
    {"あ・・・", "", "", "", 1, 0},
    {"やっとおもしろそうなのが来た～！", "ずっと退屈してたんだよね。", "ねえねえ、遊ぼ遊ぼ！", "", 7, 1},
    {"うう・・・", "", "", "", 1, 0},
};
constexpr page_text warning_pages[] = {
    {"気をつけろ！", "マリが殺陣を発動するぞ！", "", "", 2, 1},
    {"殺陣中はヤツに攻撃は通らない！", "避けて凌ぐのだ！", "", "", 2, 1},
    {"誰や。", "", "", "", 1, 0},
};
constexpr page_text closing_pages[] = {
    {"ふぁ～あ・・・なんだか眠くなっちゃった。", "また明日遊ぼうね！", "", "", 7, 1},
    {"・・・", "", "", "", 1, 0},
};
static_assert(pages_fit(intro_pages) && pages_fit(warning_pages) && pages_fit(closing_pages));

constexpr auto field_table = open_field<13>(2, 2);

}  // namespace

void stage07::build() {
  build_arena(plan);
  use_enemy_slots<1>(maris);
  park_intro(intro, intro_pages);
  set_pages(closing, {parked, parked, 0}, closing_pages);
  set_pages(warning, {parked, parked, 0}, warning_pages);
  map.load(650, 1000, field_table);
}

void stage07::place_enemies() {
  if (first_placement()) spawn_enemy(maris, 600, 420, 0);
}

void stage07::script(deer& player) {
  run_intro(intro, player, intro_plan, fight_music);
  if (warn_of_final_phase(maris[0], warning, player, true)) return;
  clear_when(player, boss_down_after_intro(maris[0], intro), no_damage(), &closing);
}

void stage07::award_clear(deer& player) {
  grant_flag(player, "スキル「マナドレイン」を会得した！", "", player.skills[9]);
}

void stage07::award_great(deer& player) { grant(player, awards::great_3); }
