/*
 * Runs a one-on-one fight with a single hero. build() sets up the arena, reserves one slot, parks
 * the intro and stores the closing pages. script() runs the intro each call and checks for the
 * clear only once the intro is no longer counting. The clear needs the hero down after the intro.
 * The great needs no damage taken.
 */
#include "stages/stage84.h"

#include "actors/deer.h"

namespace {

constexpr arena_plan plan{.bgm = 16, .start_x = 50, .start_y = 420, .background = 12};
constexpr intro_form intro_plan{.form = 2, .limit = 20005, .modal_count = true};
constexpr int32_t fight_music = 1;

constexpr page_text intro_pages[] = {
    {"あっ", "", "", "", 1, 1},
    {"あっ", "", "", "", 7, 0},
    {"シカだ！", "勝負しよう！", "", "", 7, 0},
    {"世界も平和になったことだし、", "遊びの勝負なら大歓迎だ。", "", "", 1, 1},
    {"やった！", "", "", "", 7, 0},
};
constexpr page_text closing_pages[] = {
    {"まいった・・・。", "今回はこっちの負けだ。", "", "", 1, 1},
    {"シカはどんどん強くなるね！", "次は本気で戦ってもいいかも！", "", "", 7, 0},
};
static_assert(pages_fit(intro_pages) && pages_fit(closing_pages));

constexpr auto field_table = open_field<13>(2, 2);

}  // namespace

void stage84::build() {
  build_arena(plan);
  use_enemy_slots<1>(heroes);
  park_intro(intro, intro_pages);
  set_pages(closing, {parked, parked, 0}, closing_pages);
  map.load(650, 1000, field_table);
}

void stage84::place_enemies() {
  // The hero stands at x 600 facing 0, on the same y of 420 as the player's start at x 50.
  if (first_placement()) spawn_enemy(heroes, 600, 420, 0);
}

void stage84::script(deer& player) {
  // While the intro reports counting, the method returns early, so the clear check cannot run in
  // the middle of the dialogue.
  if (run_intro(intro, player, intro_plan, fight_music) == intro_step::counting) return;
  // The closing pages are passed so they can run once the clear condition holds.
  clear_when(player, boss_down_after_intro(heroes[0], intro), no_damage(), &closing);
}

void stage84::award_clear(deer& player) {
  // A clear sets player.skills[30] through grant_flag.
  grant_flag(player, "スキル「デスラッシュ」を会得した！", "", player.skills[30]);
}

void stage84::award_great(deer& player) { grant(player, awards::great_5); }
