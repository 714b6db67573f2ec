/*
 * Runs six timed waves in a wave arena. The first placement lays the floor and one earth spirit,
 * and every call then passes the group table to place_due_groups with the three foe arrays in
 * index order. script clears when quota kills are reached.
 */
#include "stages/stage58.h"

namespace {

constexpr wave_plan plan{.bgm = 0, .background = 6};

// Foe indexes: the arrays in the order place_due_groups takes them.
constexpr int32_t earth = 0;
constexpr int32_t demon = 1;
constexpr int32_t greater_demon = 2;

constexpr wave_unit first_earth{earth, 0, -100, 1};
// The fourth field of each group equals the number of units it lists: 1 in the first group, 2 in
// the rest.
constexpr wave_group groups[] = {
    {15, 1, 300, 1, {{{demon, -50, -100, 1}}}},
    {16, 2, 800, 2, {{{earth, 320, -100, 1}, {earth, 270, -100, 1}}}},
    {18, 4, 1600, 2, {{{demon, -50, -100, 1}, {earth, 590, -100, 1}}}},
    {20, 6, 2200, 2, {{{earth, 0, -100, 0}, {earth, 640, -100, 0}}}},
    {22, 8, 2900, 2, {{{greater_demon, 250, -100, 1}, {earth, 550, -100, 1}}}},
    {24, 10, 3600, 2, {{{earth, 150, -100, 1}, {earth, 550, -100, 1}}}},
};
constexpr int32_t slots = 40;
// 1 for first_earth plus 1 + 5 × 2 = 11 group foes gives 12, which the assert below checks.
constexpr int32_t quota = 1 + wave_foes(groups);
static_assert(waves_fit(groups, wave_arena::floor_steps + 1, 1, slots) && quota == 12);

constexpr page_text intro_pages[] = {
    {"ついに「神域」に着いたぞ。", "", "", "", 3, 0},
};
static_assert(pages_fit(intro_pages));

}  // namespace

void stage58::build() {
  build_arena(plan);
  use_enemy_slots<slots>(earth_spirits);
  park_intro(intro, intro_pages);
}

void stage58::place_enemies() {
  if (first_placement()) {
    lay_floor(steps);
    place(earth_spirits, first_earth, appearance_blink);
  }
  // Runs on every call, not only the first, so groups come in as they fall due.
  place_due_groups(groups, appearance_blink, earth_spirits, demons, greater_demons);
}

void stage58::script(deer& player) {
  intro_and_clear(intro, player, quota);
}

void stage58::award_clear(deer& player) { grant(player, awards::stars_4); }

void stage58::award_great(deer& player) { grant(player, awards::great_4); }
