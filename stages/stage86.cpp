/*
 * Runs the fight against a single spinner. build() sets up the arena, reserves three spinner
 * slots, parks the intro and stores the closing pages. script() runs the intro and checks for the
 * clear on every call. The clear needs exactly one kill, and the great needs no damage.
 */
#include "stages/stage86.h"

#include "actors/deer.h"

namespace {

constexpr arena_plan plan{.bgm = 16, .start_x = 50, .start_y = 500, .background = 12};
constexpr intro_form intro_plan{.form = 1, .limit = 20002, .modal_count = true};
constexpr int32_t fight_music = 18;

constexpr page_text intro_pages[] = {
    {"おなかすいた・・・。", "", "", "", 7, 0},
    {"ギュルルルルル・・・", "", "", "", 16, 1},
    {"ん？", "", "", "", 7, 0},
    {"おいしそうなのが回ってる！", "", "", "", 7, 0},
    {"お前も神を倒しに来たのか？", "", "", "", 16, 1},
    {"神？", "", "", "", 7, 0},
    {"この先には、最強の神が", "住んでいるという話だ。", "", "", 16, 1},
    {"じゃあ、行ってみる！", "", "", "", 7, 0},
    {"だがその前に、", "この前の借りを返させてもらう！", "", "", 16, 1},
};
constexpr page_text closing_pages[] = {
    {"ごちそうさま！", "おなかいっぱい！", "", "", 7, 0},
    {"つ、強すぎる・・・", "次こそは・・・", "", "", 16, 1},
    {"この先に神様がいるんだね！", "", "", "", 7, 0},
};
static_assert(pages_fit(intro_pages) && pages_fit(closing_pages));

}  // namespace

void stage86::build() {
  build_arena(plan);
  // Three slots are reserved, but place_enemies() places only one spinner.
  use_enemy_slots<3>(spinners);
  park_intro(intro, intro_pages);
  set_pages(closing, {parked, parked, 0}, closing_pages);
  map.load(800, 1000, open_hall);
}

void stage86::place_enemies() {
  if (first_placement()) spawn_enemy(spinners, 400, 400, 1);
}

void stage86::script(deer& player) {
  // Unlike cell 84's script, the result of run_intro is not checked here, so the clear check below
  // runs even while the intro is still going.
  run_intro(intro, player, intro_plan, fight_music);
  // The check is for exactly one kill, not one or more, matching the single spinner placed at
  // (400, 400).
  clear_when(player, kill_count() == 1, no_damage(), &closing);
}

void stage86::award_clear(deer& player) {
  // A clear sets player.skills[31] through grant_flag.
  grant_flag(player, "スキル「マリチャージ」を会得した！", "", player.skills[31]);
}

void stage86::award_great(deer& player) { grant(player, awards::great_5); }
