/*
 * Sets up the fast crab's fight on open ground. build puts one crab slot in use, parks the intro
 * and loads a 650 by 1000 open field. script tests the clear only after the intro, passing the
 * crab and the intro to boss_down_after_intro, and the awards grant skills[16] and a great award.
 */
#include "stages/stage64.h"

#include "actors/deer.h"

namespace {

constexpr arena_plan plan{.bgm = 2, .start_x = 50, .start_y = 420, .background = 1};
constexpr intro_form intro_plan{.form = 2, .limit = 20005, .modal_count = true};

constexpr page_text intro_pages[] = {
    {"なんだ、あのやたら速いカニは・・・！？", "", "", "", 1, 0},
};
static_assert(pages_fit(intro_pages));

constexpr auto field_table = open_field<13>(3, 3);

}  // namespace

void stage64::build() {
  build_arena(plan);
  use_enemy_slots<1>(crabs);
  park_intro(intro, intro_pages);
  map.load(650, 1000, field_table);
}

void stage64::place_enemies() {
  if (first_placement()) spawn_enemy(crabs, 600, 400, 0);
}

void stage64::script(deer& player) {
  // The clear is looked at only once the intro has nothing to do.
  if (run_intro(intro, player, intro_plan) != intro_step::done) return;
  clear_when(player, boss_down_after_intro(crabs[0], intro), no_damage());
}

void stage64::award_clear(deer& player) {
  grant_flag(player, "スキル「アクセラレート」を会得した！", "", player.skills[16]);
}

void stage64::award_great(deer& player) { grant(player, awards::great_5); }
