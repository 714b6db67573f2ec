/*
 * Sets up five timed waves over a laid floor of steps. The first placement lays the steps and one
 * bird. Every call then lets place_due_groups add whichever groups are due, drawing from birds,
 * shooters and weavers in that order. script plays the intro and clears at the quota.
 */
#include "stages/stage08.h"

#include "actors/deer.h"

namespace {

constexpr wave_plan plan{.bgm = 10, .background = 12};

// Foe indexes: the arrays in the order place_due_groups takes them.
constexpr int32_t bird = 0;
constexpr int32_t shooter = 1;
constexpr int32_t weaver = 2;

constexpr wave_unit first_bird{bird, 0, -50, 1};
constexpr wave_group groups[] = {
    {15, 1, 300, 1, {{{shooter, -50, 100, 1}}}},
    {16, 2, 600, 2, {{{bird, 320, -50, 1}, {bird, 270, -50, 1}}}},
    {18, 4, 1200, 3, {{{bird, 0, -50, 1}, {bird, 280, -50, 1}, {bird, 590, -50, 1}}}},
    {21, 7, 1700, 2, {{{shooter, -50, 70, 1}, {shooter, 640, 90, 0}}}},
    {23, 9, 2500, 1, {{{weaver, 150, 50, 1}}}},
};
// The 40 matches the size of every foe array in the class.
constexpr int32_t slots = 40;
// One for first_bird plus the group sizes 1+2+3+2+1, which gives 10.
constexpr int32_t quota = 1 + wave_foes(groups);
// This also pins the quota at 10, so changing a group's size means updating this assertion too.
static_assert(waves_fit(groups, wave_arena::floor_steps + 1, 1, slots) && quota == 10);

constexpr page_text intro_pages[] = {
    {"ようやく裏世界に着いたな。", "", "", "", 3, 0},
};
static_assert(pages_fit(intro_pages));

}  // namespace

void stage08::build() {
  build_arena(plan);
  use_enemy_slots<slots>(birds);
  park_intro(intro, intro_pages);
}

void stage08::place_enemies() {
  if (first_placement()) {
    lay_floor(steps);
    place(birds, first_bird, 0);
  }
  // This runs outside the first-placement test, so the due groups are checked on every call.
  place_due_groups(groups, 0, birds, shooters, weavers);
}

void stage08::script(deer& player) {
  intro_and_clear(intro, player, quota);
}

void stage08::award_clear(deer& player) {
  grant_own_flag(player, "マナウェポン「アクアショット」を会得した！", "",
             player.flying_weapons_owned[0]);
}

void stage08::award_great(deer& player) { grant(player, awards::stars_2); }
