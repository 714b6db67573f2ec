// The per-kind routines of shots: one update and one drawing per kind,
// chosen by the kind number. Kinds without a routine (free slots, contact
// boxes and numbers not in use) do nothing.
#pragma once

#include <array>
#include <cstdint>

#include "actors/shot.h"

namespace shot_kinds {

// A real value truncated toward zero, as the drawings use it.
inline int32_t whole(double v) { return static_cast<int32_t>(v); }

// A kind's hit box and what its hit gives the target.
inline void set_box(shot& s, double width, double height, int32_t element,
                    int32_t stun, int32_t blink, double active) {
  s.width = width;
  s.height = height;
  s.element = element;
  s.stun = stun;
  s.blink = blink;
  s.active = active;
}

struct routines {
  void (*update)(shot&) = nullptr;
  void (*draw)(const shot&) = nullptr;
};

// Every kind number the game gives to a shot.
inline constexpr std::array<int32_t, 93> kinds_in_use{
    1,   2,   3,   4,   5,   7,   9,   10,  11,  12,  13,  14,  15,  18,
    19,  20,  21,  22,  24,  26,  27,  29,  30,  31,  33,  34,  35,  36,
    37,  40,  42,  43,  44,  46,  48,  49,  51,  52,  53,  54,  56,  57,
    58,  59,  60,  61,  62,  64,  65,  69,  71,  73,  75,  76,  77,  78,
    79,  80,  81,  82,  83,  84,  85,  86,  87,  90,  91,  92,  93,  94,
    96,  98,  99,  100, 101, 102, 103, 104, 105, 106, 107, 109, 110, 111,
    112, 113, 114, 115, 116, 117, 118, 119, 120};

constexpr bool in_use(int32_t kind) {
  for (const int32_t k : kinds_in_use) {
    if (k == kind) return true;
  }
  return false;
}

// The routines of a kind; empty ones outside 1..120.
routines routines_of(int32_t kind);

// Rules the kinds share.
// A life of n updates: advances the age and resets the record in the update
// in which the age reaches n; true once the shot has ended.
bool age_and_expire(shot& s, int32_t life);
// Moves v along the shot's angle in radians, in reals, without a tile test.
void move_along(shot& s, double v);
// The horizontal step of an owner-bound kind's facing speed v: the angle
// holds the facing, so +v facing right (1) and -v facing left (0).
double facing_step(const shot& s, double v);

// Visual effects and target signs: never active.
void wind_update(shot& s);            // 77
void wind_draw(const shot& s);
void windup_update(shot& s);          // 92
void windup_draw(const shot& s);
void death_ring_update(shot& s);      // 96
void death_ring_draw(const shot& s);
void heal_sparkle_update(shot& s);    // 98
void heal_sparkle_draw(const shot& s);
void death_particle_update(shot& s);  // 112
void death_particle_draw(const shot& s);
void gleam_update(shot& s);           // 113
void gleam_draw(const shot& s);
void life_stone_update(shot& s);      // 114
void life_stone_draw(const shot& s);
void target_sign_update(shot& s);     // 119
void target_sign_draw(const shot& s);

}  // namespace shot_kinds
