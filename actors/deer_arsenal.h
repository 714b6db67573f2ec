// Names the weapon code of the player shares: the weapon ids of the three
// modes, the technique and skill indexes the weapons test, the state
// numbers and the marks kept in the animation counter.
#pragma once

#include <cstdint>

namespace arsenal {

// Normal-mode mana weapons.
inline constexpr int32_t knife = 0;
inline constexpr int32_t iron_ball = 1;
inline constexpr int32_t wood_chip = 2;
inline constexpr int32_t life_stone = 3;
inline constexpr int32_t boomerang = 4;
inline constexpr int32_t light_sword = 5;
inline constexpr int32_t strike_shield = 6;
inline constexpr int32_t slash_shield = 7;
inline constexpr int32_t magic_shield = 8;
inline constexpr int32_t star_bow = 9;
inline constexpr int32_t gleam = 10;
inline constexpr int32_t sonic_spear = 11;
inline constexpr int32_t tonfa = 12;
inline constexpr int32_t flying_knife = 13;
inline constexpr int32_t thor_hammer = 14;
inline constexpr int32_t stroll_saw = 15;
inline constexpr int32_t energy_rapier = 16;
inline constexpr int32_t gram = 17;
inline constexpr int32_t yagrush = 18;
inline constexpr int32_t rune = 19;
inline constexpr int32_t aegis = 20;
inline constexpr int32_t eden = 21;
inline constexpr int32_t normal_weapon_count = 22;

// Mari's weapons.
inline constexpr int32_t hell_trap = 0;
inline constexpr int32_t mari_upper = 1;
inline constexpr int32_t wedge_bloom = 2;
inline constexpr int32_t regeneration = 3;
inline constexpr int32_t destruction_scythe = 4;
inline constexpr int32_t bloody_claw = 5;
inline constexpr int32_t jet_kick = 6;
inline constexpr int32_t mari_weapon_count = 7;

// The flying teacher's element shots.
inline constexpr int32_t aqua_shot = 0;
inline constexpr int32_t wind_shot = 1;
inline constexpr int32_t earth_shot = 2;
inline constexpr int32_t spirit_force = 3;

// Weapon techniques.
namespace technique {
inline constexpr int32_t upward_throw = 1;
inline constexpr int32_t shadowless_cut = 2;
inline constexpr int32_t heal = 3;
inline constexpr int32_t knife_rain = 4;
inline constexpr int32_t light_arrow = 5;
inline constexpr int32_t tonfa_whirlwind = 6;
inline constexpr int32_t swallow = 7;
inline constexpr int32_t shotgun = 8;
}  // namespace technique

// Skills the weapons and the moving states test.
inline constexpr int32_t skill_dash = 1;
inline constexpr int32_t skill_low_jump = 3;
inline constexpr int32_t skill_double_jump = 4;
inline constexpr int32_t skill_high_jump = 5;
inline constexpr int32_t skill_air_slash = 6;
inline constexpr int32_t skill_glide = 10;
inline constexpr int32_t skill_air_dash = 11;
inline constexpr int32_t skill_dash_attack = 12;
inline constexpr int32_t skill_economy = 14;
inline constexpr int32_t skill_dive = 15;
inline constexpr int32_t skill_wing = 17;
inline constexpr int32_t skill_light_blade = 18;
inline constexpr int32_t skill_slow_walk = 19;
inline constexpr int32_t skill_deathlash = 30;
inline constexpr int32_t skill_mari_charge = 31;

inline constexpr int32_t weapon_state = 6;
// The dash, glide and air dash put this in the animation counter before a
// weapon start; the weapons that act on it keep it.
inline constexpr int32_t from_dash_mark = 100;

}  // namespace arsenal
