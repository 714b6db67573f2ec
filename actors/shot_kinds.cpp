/*
 * Maps each kind number to its update and draw routines through a table filled at compile time,
 * and holds the small rules the kinds share. make_table assigns one slot per implemented kind.
 * Several kinds share the straight bullet update and differ only in their drawing. A static_assert
 * rejects the build if any filled slot is not a kind in use, or if the contact kind has routines.
 * routines_of is the runtime lookup; age_and_expire, move_along and facing_step are the helpers
 * the kind updates call for lifetime, motion along an angle and facing-signed drift.
 */
#include "actors/shot_kinds.h"

#include "actors/shot_slashes.h"
#include "actors/shot_thrown.h"
#include "actors/shot_bullets.h"
#include "actors/shot_forms.h"
#include "actors/shot_area.h"
#include "actors/shot_steered.h"

#include <cmath>
#include <cstddef>

namespace shot_kinds {
namespace {

// Every slot starts with null routines. Kinds that get no assignment, including in-use kinds 93
// and 99, keep those empty routines.
constexpr std::array<routines, shot::highest_kind + 1> make_table() {
  std::array<routines, shot::highest_kind + 1> t{};
  t[77] = {wind_update, wind_draw};
  t[92] = {windup_update, windup_draw};
  t[96] = {death_ring_update, death_ring_draw};
  t[98] = {heal_sparkle_update, heal_sparkle_draw};
  t[112] = {death_particle_update, death_particle_draw};
  t[113] = {gleam_update, gleam_draw};
  t[114] = {life_stone_update, life_stone_draw};
  t[119] = {target_sign_update, target_sign_draw};
  // Slashes, swings, thrusts and the player's thrown and mode weapons.
  t[1] = {sword_update, sword_draw};
  t[2] = {flame_claw_update, flame_claw_draw};
  t[12] = {heavy_sword_update, heavy_sword_draw};
  t[15] = {water_claw_update, water_claw_draw};
  t[19] = {light_sword_update, light_sword_draw};
  t[22] = {staff_update, staff_draw};
  t[30] = {mari_swing_update, mari_swing_draw};
  t[33] = {spear_update, spear_draw};
  t[37] = {deathlash_update, deathlash_draw};
  t[49] = {hammer_update, hammer_draw};
  t[54] = {air_slash_update, air_slash_draw};
  t[62] = {tonfa_update, tonfa_draw};
  t[90] = {dash_sword_update, dash_sword_draw};
  t[91] = {flying_knife_update, flying_knife_draw};
  t[94] = {rapier_update, rapier_draw};
  t[100] = {rapier_thrust_update, rapier_thrust_draw};
  t[106] = {special_slash_update, special_slash_draw};
  t[109] = {rune_update, rune_draw};
  t[116] = {gram_update, gram_draw};
  t[5] = {flying_shot_update, flying_shot_draw};
  t[11] = {star_bow_update, star_bow_draw};
  t[34] = {knife_update, knife_draw};
  t[35] = {boomerang_update, boomerang_draw};
  t[40] = {aqua_shot_update, aqua_shot_draw};
  t[46] = {wind_shot_update, wind_shot_draw};
  t[52] = {iron_ball_update, iron_ball_draw};
  t[56] = {spirit_force_update, spirit_force_draw};
  t[69] = {stroll_saw_update, stroll_saw_draw};
  t[73] = {wood_chip_update, wood_chip_draw};
  t[75] = {arrow_update, arrow_draw};
  t[80] = {pellet_update, pellet_draw};
  t[83] = {mari_orb_update, mari_orb_draw};
  t[111] = {earth_shot_update, earth_shot_draw};
  t[115] = {falling_star_update, falling_star_draw};
  t[117] = {yagrush_update, yagrush_draw};
  t[120] = {eden_update, eden_draw};
  // Straight, steered and patterned bullets; falling, bouncing and area attacks.
  t[3] = {straight_bullet_update, earth_bullet_draw};
  t[4] = {straight_bullet_update, fire_ball_draw};
  t[7] = {straight_bullet_update, dart_draw};
  t[9] = {straight_bullet_update, earth_bullet_draw};
  t[10] = {straight_bullet_update, great_earth_ball_draw};
  t[21] = {straight_bullet_update, shot_forms::draw_default};
  t[26] = {straight_bullet_update, fire_bullet_draw};
  t[44] = {straight_bullet_update, spark_draw};
  t[51] = {straight_bullet_update, wide_orb_draw};
  t[60] = {straight_bullet_update, star_draw};
  t[61] = {straight_bullet_update, star_draw};
  t[65] = {straight_bullet_update, shot_forms::draw_default};
  t[71] = {straight_bullet_update, burst_draw};
  t[76] = {straight_bullet_update, water_bullet_draw};
  t[78] = {straight_bullet_update, dark_ball_draw};
  t[81] = {straight_bullet_update, needle_draw};
  t[101] = {straight_bullet_update, element_orb_draw};
  t[102] = {straight_bullet_update, element_orb_draw};
  t[103] = {straight_bullet_update, element_orb_draw};
  t[104] = {straight_bullet_update, element_orb_draw};
  t[18] = {darting_star_update, darting_star_draw};
  t[20] = {gust_bullet_update, gust_bullet_draw};
  t[29] = {whirlwind_update, whirlwind_draw};
  t[59] = {great_whirl_update, great_whirl_draw};
  t[82] = {patrol_orb_update, patrol_orb_draw};
  t[84] = {rebound_shot_update, rebound_shot_draw};
  t[86] = {rising_pillar_update, rising_pillar_draw};
  t[87] = {dash_blade_update, dash_blade_draw};
  t[105] = {thrown_blade_update, thrown_blade_draw};
  t[107] = {shadow_dash_update, shadow_dash_draw};
  t[110] = {spiral_update, shot_forms::draw_default};
  t[13] = {thrown_rock_update, earthen_draw};
  t[14] = {earth_wave_update, earthen_draw};
  t[24] = {water_strike_update, water_strike_draw};
  t[27] = {fire_wave_update, shot_forms::draw_default};
  t[31] = {sticking_shot_update, sticking_shot_draw};
  t[36] = {explosion_update, explosion_draw};
  t[42] = {time_bomb_update, time_bomb_draw};
  t[43] = {bouncing_shot_update, shot_forms::draw_default};
  t[48] = {falling_pillar_update, falling_pillar_draw};
  t[53] = {hopping_ball_update, hopping_ball_draw};
  t[57] = {water_burst_update, water_burst_draw};
  t[58] = {rolling_ball_update, rolling_ball_draw};
  t[64] = {fire_pillar_update, fire_pillar_draw};
  t[79] = {dropping_pillar_update, shot_forms::draw_default};
  t[85] = {wall_flame_update, wall_flame_draw};
  t[93] = {boulder_update, boulder_draw};
  t[118] = {mother_orb_update, mother_orb_draw};
  return t;
}

// Built once at compile time, so the lookup below costs only an index.
constexpr std::array<routines, shot::highest_kind + 1> table = make_table();

// The check runs one way only: a kind in use may still lack routines, but a filled slot must name
// a kind in use.
constexpr bool table_only_has_kinds_in_use() {
  for (int32_t k = 0; k <= shot::highest_kind; ++k) {
    const bool has = table[k].update != nullptr || table[k].draw != nullptr;
    if (has && !in_use(k)) return false;
  }
  // The contact kind's slot must stay empty, so contact boxes do nothing when updated or drawn.
  return table[shot::contact_kind].update == nullptr &&
         table[shot::contact_kind].draw == nullptr;
}
static_assert(table_only_has_kinds_in_use());

}  // namespace

routines routines_of(int32_t kind) {
  // The range is tested before the cast to size_t, so a negative kind returns empty routines
  // instead of wrapping to a huge index.
  if (kind < 0 || kind > shot::highest_kind) return {};
  return table[static_cast<std::size_t>(kind)];
}

bool age_and_expire(shot& s, int32_t life) {
  // The age advances before the test. With life 30, the call made at age 29 raises it to 30,
  // resets and returns true, so the kind gets 30 updates. After true the record is reset, and the
  // caller must return without touching it.
  ++s.age;
  if (s.age < life) return false;
  s.reset();
  return true;
}

void move_along(shot& s, double v) {
  // Angle 0 moves +v in x. An angle of pi/2 moves the whole v along +y.
  s.x += v * std::cos(s.angle);
  s.y += v * std::sin(s.angle);
}

// Angle 1 gives +v and angle 0 gives -v. Any other value scales linearly; angle 0.5, for example,
// gives 0.
double facing_step(const shot& s, double v) { return 2 * s.angle * v - v; }

}  // namespace shot_kinds
