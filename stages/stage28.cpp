/*
 * Runs cell 28 as a wave arena. One fire spirit is placed at once, then place_due_groups releases
 * six groups of fire, water and wind spirits into the three arrays. script clears the stage once
 * the kill quota is met, and it sets the wind shot flag before that check.
 */
#include "stages/stage28.h"

#include "actors/deer.h"

namespace {

constexpr wave_plan plan{.bgm = 10, .background = 12};

// Foe indexes: the arrays in the order place_due_groups takes them.
constexpr int32_t fire = 0;
constexpr int32_t water = 1;
constexpr int32_t wind = 2;

constexpr wave_unit first_fire{fire, 300, -100, 1};  // placed without the blink
constexpr wave_group groups[] = {
    {15, 1, 500, 2, {{{water, 100, -100, 1}, {water, 440, -100, 1}}}},
    {17, 3, 900, 2, {{{fire, 0, -100, 1}, {fire, 540, -100, 1}}}},
    {19, 5, 1400, 3, {{{water, 0, -100, 1}, {water, 270, -100, 1}, {water, 540, -100, 1}}}},
    {22, 8, 2000, 3, {{{water, 0, -100, 1}, {fire, 270, -100, 1}, {water, 540, -100, 1}}}},
    {25, 11, 3000, 3, {{{fire, 0, -100, 1}, {water, 270, -100, 1}, {fire, 540, -100, 1}}}},
    {28, 14, 4500, 2, {{{wind, 0, -100, 1}, {wind, 540, -100, 1}}}},
};
constexpr int32_t slots = 40;
// The 1 for first_fire plus the group sizes 2+2+3+3+3+2 = 15 gives 16, which the assert below
// pins.
constexpr int32_t quota = 1 + wave_foes(groups);
// Compilation fails unless waves_fit accepts the groups within the 40 slots.
static_assert(waves_fit(groups, wave_arena::floor_steps + 1, 1, slots) && quota == 16);

constexpr int32_t wind_shot = 1;

}  // namespace

void stage28::build() {
  build_arena(plan);
  use_enemy_slots<slots>(fire_spirits);
}

void stage28::place_enemies() {
  if (first_placement()) {
    lay_floor(steps);
    place(fire_spirits, first_fire, 0);
  }
  // Called on every placement pass, not just the first, so later groups can still arrive.
  place_due_groups(groups, appearance_blink, fire_spirits, water_spirits, wind_spirits);
}

// The wind shot is granted in every frame of a visit, whatever its end.
void stage28::script(deer& player) {
  player.flying_weapons_owned[wind_shot] = 1;
  clear_at_kills(player, quota);
}

void stage28::award_clear(deer& player) {
  grant_own_flag(player, "マナウェポン「ウィンドショット」を会得した！", "",
             player.flying_weapons_owned[wind_shot]);
}

void stage28::award_great(deer& player) { grant(player, awards::great_2); }
