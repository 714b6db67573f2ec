// What the moving states of normal mode and Mari mode differ in: speeds,
// sheets, sounds, the special's price and a few steps. One body per state
// reads its mode's table.
#pragma once

#include <cstdint>

#include "actors/deer.h"
#include "actors/deer_arsenal.h"
#include "core/image_catalogue.h"
#include "core/sound_catalogue.h"

// Pixels a frame, and while accelerated (skill 16 on and action held).
struct move_pace {
  int32_t plain = 0;
  int32_t fast = 0;
};

struct mode_moves {
  move_pace walk;
  move_pace air_steer;
  move_pace dash;
  move_pace glide;
  move_pace dash_jump_steer;
  move_pace air_dash;
  move_pace dive_fall;
  move_pace dive_drift;

  // The special move on down-up-down from the ground.
  int32_t special_skill = 0;
  int32_t special_cost = 0;

  // The jumps with down held (from the ground or the air) and with up held.
  sound_ref low_jump_sound;
  sound_ref high_jump_sound;

  // The dash attack and the air slash exist in this mode.
  bool dash_strikes = false;
  // A weapon started from the air dash is marked as started from a dash.
  bool air_dash_marks_start = false;
  // The dash jump spins through the cells after the dash pose.
  bool dash_jump_spins = false;

  image_group fall_sheet;
  int32_t rising_cell = 0;
  int32_t falling_cell = 0;
  // The dash, glide, air dash, dash jump and dive.
  image_group pose_sheet;
  int32_t dash_cell = 0;
  int32_t dive_cell = 0;

  // Starts the mode's weapon in the current slot: its id, or -1 when refused.
  int32_t (deer::*start_weapon)() = nullptr;
};

inline constexpr mode_moves normal_moves{
    .walk = {4, 8},
    .air_steer = {4, 8},
    .dash = {7, 14},
    .glide = {8, 16},
    .dash_jump_steer = {7, 14},
    .air_dash = {7, 14},
    .dive_fall = {18, 25},
    .dive_drift = {10, 18},
    .special_skill = arsenal::skill_light_blade,
    .special_cost = 30,
    .low_jump_sound = sound("Sound\\ulvaq02C.wav"),
    .high_jump_sound = sound("Sound\\ulvaq02B.wav"),
    .dash_strikes = true,
    .air_dash_marks_start = true,
    .dash_jump_spins = true,
    .fall_sheet = images("Image\\ulvaq01.png"),
    .rising_cell = 3,
    .falling_cell = 0,
    .pose_sheet = images("Image\\ulvaq03.png"),
    .dash_cell = 0,
    .dive_cell = 0,
    .start_weapon = &deer::start_normal_weapon,
};

// Mari is faster, her jumps all sound alike and she has no dash strikes.
inline constexpr mode_moves mari_moves{
    .walk = {5, 10},
    .air_steer = {5, 10},
    .dash = {10, 20},
    .glide = {11, 20},
    .dash_jump_steer = {10, 20},
    .air_dash = {10, 20},
    .dive_fall = {20, 28},
    .dive_drift = {14, 22},
    .special_skill = arsenal::skill_deathlash,
    .special_cost = 60,
    .low_jump_sound = sound("Sound\\ulvaq02.wav"),
    .high_jump_sound = sound("Sound\\ulvaq02.wav"),
    .dash_strikes = false,
    .air_dash_marks_start = false,
    .dash_jump_spins = false,
    .fall_sheet = images("Image\\mari01.png"),
    .rising_cell = 0,
    .falling_cell = 1,
    .pose_sheet = images("Image\\mari01.png"),
    .dash_cell = 2,
    .dive_cell = 0,
    .start_weapon = &deer::start_mari_weapon,
};
