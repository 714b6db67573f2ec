/*
 * Builds the spear lesson: a parked intro, the lesson field and one warrior placed once. script()
 * hands everything to run_lesson, and the clear grants a weapon.
 */
#include "stages/stage25.h"

#include "actors/deer.h"

namespace {

constexpr arena_plan plan{.bgm = 3, .start_x = 50, .start_y = 420, .background = 3};

constexpr page_text intro_pages[] = {
    {"よう、エレレレ。", "", "", "", 6, 1},
    {"お前、こんなところで何をしているんだ？", "", "", "", 1, 0},
    {"なに、散歩がてら戦争見物さ。", "しかしお前、相変わらず武器の腕は平凡だな。",
     "ちょうどいい、俺が槍の使い方を教えてやろう。", "かかってこい！", 6, 1},
};
static_assert(pages_fit(intro_pages));

}  // namespace

void stage25::build() {
  build_arena(plan);
  use_enemy_slots<1>(warriors);
  park_intro(intro, intro_pages);
  map.load(650, 1000, lesson_field);
}

void stage25::place_enemies() {
  // Only the first placement spawns anything, so the warriors array holds a single warrior.
  if (first_placement()) spawn_enemy(warriors, 600, 400, 0);
}

void stage25::script(deer& player) { run_lesson(intro, player); }

void stage25::award_clear(deer& player) {
  // Weapon index 11 in weapons_owned is set through grant_flag.
  grant_flag(player, "マナウェポン「ソニックスピア」を会得した！", "", player.weapons_owned[11]);
}
