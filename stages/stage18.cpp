/*
 * Sets up a wave arena with a parked intro, a floor of steps and a single fire beast at the
 * top-left corner, all placed only once, and hands the clear to intro_and_clear.
 */
#include "stages/stage18.h"

namespace {

constexpr wave_plan plan{.bgm = 2, .background = 12};
constexpr int32_t slots = 40;

constexpr page_text intro_pages[] = {
    {"やれやれ、また敵か・・・。", "この世界も相変わらず", "血の気の多い連中ばかりじゃのう。",
     "", 3, 0},
};
static_assert(pages_fit(intro_pages));

}  // namespace

void stage18::build() {
  build_arena(plan);
  use_enemy_slots<slots>(beasts);
  park_intro(intro, intro_pages);
}

void stage18::place_enemies() {
  if (!first_placement()) return;
  lay_floor(steps);
  // The only enemy ever placed is this one, so the beasts array never fills past its first slot.
  spawn_enemy(beasts, 0, 0, 1);
}

void stage18::script(deer& player) {
  intro_and_clear(intro, player, 1);
}

void stage18::award_clear(deer& player) { grant(player, awards::stars_2); }

void stage18::award_great(deer& player) { grant(player, awards::great_2); }
