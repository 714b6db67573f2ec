/*
 * Sets up the reaper's arena. build parks the intro and sets the closing pages. Each script call
 * runs fight_boss and then darken_sky, which looks at reapers[0] once every 480 frames.
 */
#include "stages/stage68.h"

#include "core/globals.h"

namespace {

constexpr int32_t first_sky = 13;
constexpr int32_t darker_sky = 14;
constexpr int32_t darkest_sky = 15;
constexpr int32_t sky_period = 480;  // frames between two looks at the sky

constexpr wave_plan plan{.bgm = 16, .background = first_sky};
constexpr int32_t fight_music = 20;
constexpr int32_t slots = 15;

constexpr int32_t teacher = 3;
constexpr page_text intro_pages[] = {
    {"神の座を前にして、", "奇妙な敵が立ちはだかっておる・・・。", "", "", teacher, 0},
    {"おそらく、あやつが最後の手下じゃろう。", "かなり手強そうじゃわい。", "", "", teacher, 0},
};
constexpr page_text closing_pages[] = {
    {"ついに、", "神の座にたどり着いたぞ・・・！", "", "", teacher, 0},
};
static_assert(pages_fit(intro_pages) && pages_fit(closing_pages));

}  // namespace

void stage68::build() {
  build_arena(plan);
  use_enemy_slots<slots>(reapers);
  park_intro(intro, intro_pages);
  set_pages(closing, {parked, parked, 0}, closing_pages);
}

void stage68::place_enemies() { place_boss_and_floor(reapers, steps); }

void stage68::script(deer& player) {
  fight_boss(intro, closing, player, fight_music);
  darken_sky();
}

// Only ever darker: at the first look after death falls below half its
// hit points, and again at the next look.
void stage68::darken_sky() {
  if (frame_counter % sky_period != 0) return;
  const death& reaper = reapers[0];
  // Halving uses integer division: with a max_hp of 999 the bar is 499, so hp must fall to 498
  // before the sky darkens.
  if (background == first_sky && reaper.hp < reaper.max_hp / 2) {
    background = darker_sky;
  } else if (background == darker_sky) {
    // The else keeps the two steps apart. A look that switches to darker ends there, so darkest
    // comes at the next look, 480 frames later, whatever the hp is then.
    background = darkest_sky;
  }
}

void stage68::award_clear(deer& player) { grant(player, awards::stars_5); }

void stage68::award_great(deer& player) { grant(player, awards::great_5); }
