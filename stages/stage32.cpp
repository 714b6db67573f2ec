/*
 * Sets up the sword lesson. build loads the arena, one warrior slot, the six intro pages and a 650
 * by 1000 field. The warrior spawns at x 600, y 400 on first placement, and script runs the lesson
 * from the intro.
 */
#include "stages/stage32.h"

#include "actors/deer.h"

namespace {

constexpr arena_plan plan{.bgm = 3, .start_x = 50, .start_y = 420, .background = 3};

constexpr page_text intro_pages[] = {
    {"おお、久しぶりだな！", "", "", "", 1, 0},
    {"エレレレか。", "聞いたぞ、お前戦争を終わらせたいそうだな", "。", "", 6, 1},
    {"エレレレの友人", "あらゆる武器を使いこなす腕利きの戦士。", "", "", 0, 0},
    {"そうなんだ。", "よかったら一緒に来てくれないか？", "", "", 1, 0},
    {"悪いが俺には別の用がある。", "それにお前は強いが、武器の扱いはてんで不器用だ。", "", "", 6,
     1},
    {"そうだ、行く前に俺が剣を教えてやろう。", "遠慮はいらん、かかってこい！", "", "", 6, 1},
};
static_assert(pages_fit(intro_pages));

}  // namespace

void stage32::build() {
  build_arena(plan);
  // Only one slot is used, though warriors holds two.
  use_enemy_slots<1>(warriors);
  park_intro(intro, intro_pages);
  map.load(650, 1000, lesson_field);
}

void stage32::place_enemies() {
  if (first_placement()) spawn_enemy(warriors, 600, 400, 0);
}

void stage32::script(deer& player) { run_lesson(intro, player); }

void stage32::award_clear(deer& player) {
  grant_flag(player, "マナウェポン「ライトソード」を会得した！", "", player.weapons_owned[5]);
}
