/*
 * Sets up the sorcerer's first fight in a 700 by 1000 closed hall, with one sorcerer and two
 * boards placed once. script() runs the modal intro with fight_music. It then lets clear_when
 * check for a single kill together with the player's damage state, showing the closing pages.
 */
#include "stages/stage22.h"

#include "actors/deer.h"

namespace {

constexpr arena_plan plan{.bgm = 16, .start_x = 50, .start_y = 520, .background = 16};
constexpr intro_form intro_plan{.form = 1, .limit = 20002, .modal_count = true};
constexpr int32_t fight_music = 9;

constexpr page_text intro_pages[] = {
    {"ゴロゾ！！", "", "", "", 1, 0},
    {"ククク・・・戦争をやめろだと？", "勝つと決まっている戦を捨てる道理がどこにある？", "", "", 4, 1},
    {"魔術師ゴロゾ", "エレレレと並ぶ力を持つといわれる精霊の魔術師。",
     "ニンゲンをひどく嫌っている。", "", 0, 0},
    {"ニンゲンはもう降伏寸前だ！", "これ以上殺す必要はないだろう！", "", "", 1, 0},
    {"私が望むのはニンゲンのいない世界なのダヨ。", "邪魔をするなら、まずは貴様から殺してやる。",
     "そしてニンゲンも一人残らずな！", "", 4, 1},
};
constexpr page_text closing_pages[] = {
    {"どうだ！！", "", "", "", 1, 0},
    {"グッ・・・ここは退いてやろう。", "", "", "", 4, 1},
    {"だが、貴様が本当に戦争を止めるというなら、", "いつか必ず貴様を殺してやる。", "さらばダヨ・・・。", "", 4,
     1},
};
static_assert(pages_fit(intro_pages) && pages_fit(closing_pages));

}  // namespace

void stage22::build() {
  build_arena(plan);
  use_enemy_slots<3>(sorcerers);
  park_intro(intro, intro_pages);
  // The closing pages use the parked place for both coordinates, unlike the intro, which
  // park_intro places.
  set_pages(closing, {parked, parked, 0}, closing_pages);
  // Loaded last in build(), after build_arena, with the width and height given here instead of
  // through the plan.
  map.load(700, 1000, closed_hall);
}

void stage22::place_enemies() {
  if (!first_placement()) return;
  spawn_enemy(sorcerers, 400, 400, 1);
  spawn_enemy(boards, 250, 500, 1);
  spawn_enemy(boards, 400, 500, 1);
}

void stage22::script(deer& player) {
  run_intro(intro, player, intro_plan, fight_music);
  // The test is equality with 1, and the sorcerer is the only enemy here that counts toward it:
  // the boards come from spawn_enemy too, but they are still footholds.
  clear_when(player, kill_count() == 1, no_damage(), &closing);
}

void stage22::award_clear(deer& player) {
  // Skill index 25 is set through grant_flag.
  grant_flag(player, "スキル「MSアップ」を会得した！", "", player.skills[25]);
}
