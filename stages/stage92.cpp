/*
 * Runs the rematch with Mari. build sets the arena, one Mari slot, the intro and closing talks, an
 * empty warning text and a 13-column field. script plays the intro, then on each call checks the
 * final-phase warning before it tests for a clear.
 */
#include "stages/stage92.h"

#include "actors/deer.h"

namespace {

constexpr arena_plan plan{.bgm = 16, .start_x = 50, .start_y = 420, .background = 12};
constexpr intro_form intro_plan{.form = 2, .limit = 20005, .modal_count = true};
constexpr int32_t fight_music = 1;

constexpr page_text intro_pages[] = {
    {"あっ", "", "", "", 1, 0},
    {"あっ", "", "", "", 7, 1},
    {"シカさんだ！", "ねえねえ、勝負しよっ！", "", "", 7, 1},
    {"世界も平和になったことだし、", "遊びの勝負なら大歓迎だ。", "", "", 1, 0},
    {"やった！", "", "", "", 7, 1},
};
constexpr page_text closing_pages[] = {
    {"やはり強いな・・・！", "", "", "", 1, 0},
    {"シカさん、会うたびに強くなってるね！", "次は本気を出しちゃおうかな。", "", "", 7, 1},
};
static_assert(pages_fit(intro_pages) && pages_fit(closing_pages));

constexpr auto field_table = open_field<13>(2, 2);

}  // namespace

void stage92::build() {
  build_arena(plan);
  use_enemy_slots<1>(maris);
  park_intro(intro, intro_pages);
  set_pages(closing, {parked, parked, 0}, closing_pages);
  warning.set_text(parked, parked, 0, "", "", "", "");
  // 13 columns across 650 pixels gives 50-pixel cells.
  map.load(650, 1000, field_table);
}

void stage92::place_enemies() {
  if (first_placement()) spawn_enemy(maris, 600, 420, 0);
}

void stage92::script(deer& player) {
  run_intro(intro, player, intro_plan, fight_music);
  // Whenever the warning step returns true, the clear test is skipped for that call.
  if (warn_of_final_phase(maris[0], warning, player, false)) return;
  clear_when(player, boss_down_after_intro(maris[0], intro), no_damage(), &closing);
}

void stage92::award_clear(deer& player) {
  grant_flag(player, "スキル「アップドラフト」を会得した！", "", player.skills[32]);
}

void stage92::award_great(deer& player) { grant(player, awards::great_5); }
