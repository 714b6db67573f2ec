// The normal-mode weapons that heal and guard: life stone, the three
// shields and Aegis, and the gleam with its staff combo and its heal.
#include <cmath>

#include "actors/angles.h"
#include "actors/deer.h"
#include "actors/deer_arsenal.h"
#include "actors/deer_keys.h"
#include "core/image_catalogue.h"
#include "core/input.h"
#include "core/sound_catalogue.h"

using namespace arsenal;
using deer_keys::play;

namespace {

constexpr int32_t life_stone_kind = 114;
constexpr int32_t staff_kind = 22;
constexpr int32_t gleam_kind = 113;
constexpr int32_t off_screen = -1000;
constexpr int32_t barrier_hits = 3;

// The gleam's three swings of 12 frames, each followed by the frame that
// frees its staff: swing n starts at 13 (n - 1).
constexpr int32_t swing_frames = 12;
constexpr int32_t swing_period = 13;
constexpr int32_t heal_start = 100;
constexpr int32_t heal_end = 126;

// Swing cells of a swing's frame u: the first and third swing go 3, 2, 1,
// the second 1, 2, 3.
int32_t staff_cell(int32_t swing, int32_t u) {
  const int32_t part = u <= 3 ? 0 : u <= 7 ? 1 : 2;
  return swing == 1 ? 1 + part : 3 - part;
}

}  // namespace

void deer::life_stone_frame() {
  const int32_t centre_x = x + width / 2;
  const int32_t centre_y = y + height / 2;
  if (state_timer == 0) {
    anim_counter = fire_shot(3 * power, centre_x, centre_y, 0, life_stone_kind);
    play(sound("Sound\\recovor.wav"));
    heal_with_effect(3 * power);
  }
  ++state_timer;
  if (state_timer < 25) {
    if (shot* stone = own_shot(anim_counter, life_stone_kind)) stone->place_at(centre_x, centre_y);
    swing_cell((state_timer / 3) % 4);
  } else {
    anim_counter = 0;
    action_value = 0;
    state_timer = 0;
    state = 0;
  }
}

void deer::shield_frame() {
  if (state_timer == 0) {
    switch (weapon_in_use) {
      case arsenal::strike_shield: strike_shield = 1; break;
      case arsenal::slash_shield: slash_shield = 1; break;
      case arsenal::magic_shield: magic_shield = 1; break;
      default: barrier_charges = barrier_hits; break;
    }
    play(sound("Sound\\e_shield.wav"));
  }
  air_steer(true);
  swing_cell(3);
  ++state_timer;
  if (state_timer == 5) end_weapon();
}

void deer::gleam_frame() {
  if (state_timer >= heal_start) {
    gleam_heal_frame();
    return;
  }
  vspeed = 1;
  const int32_t t = state_timer;
  const bool right = facing == 1;
  if (t == 0) {
    action_value = fire_shot(2 * power, off_screen, off_screen, right ? 1 : -1, staff_kind);
    play(sound("Sound\\ulvaq01.wav"));
  }
  if (game_input.mana_weapon_use_pressed && slot_holds(gleam)) ++anim_counter;

  const int32_t swing = t / swing_period;  // 0, 1, 2
  const int32_t u = t % swing_period;
  if (u < swing_frames) {
    // Around the body at radius 40: the first and third swing from above,
    // the second back from below.
    const double a = u * angles::pi / 12;
    const double theta = swing == 1 ? (right ? angles::half_pi - a : angles::half_pi + a)
                                    : (right ? a - angles::half_pi : -angles::half_pi - a);
    if (shot* staff = own_shot(action_value, staff_kind)) {
      staff->place_at(std::cos(theta) * 40 + x + width / 2 - 20,
                      std::sin(theta) * 40 + y + height / 2 - 20);
    }
    swing_cell(staff_cell(swing, u));
  } else {
    if (shot* staff = own_shot(action_value, staff_kind)) staff->reset();
    const bool next_queued = swing < 2 && anim_counter > swing && slot_holds(gleam);
    if (!next_queued) {
      end_weapon();
      return;
    }
    // A queued swing that MS cannot pay for runs on without a staff.
    action_value = -1;
    const int32_t cost = normal_weapon_cost(gleam);
    if (ms >= cost) {
      ms -= cost;
      const double angle = swing == 0 ? (right ? 2 : -2) : (right ? 1 : -1);
      action_value = fire_shot(2 * power, off_screen, off_screen, angle, staff_kind);
    }
  }
  ++state_timer;
}

void deer::gleam_heal_frame() {
  swing_cell(2);
  if (state_timer == heal_start) {
    play(sound("Sound\\recovor.wav"));
    heal_with_effect(6 * power);
    action_value = fire_shot(0, off_screen, off_screen, facing, gleam_kind);
  }
  if (shot* glow = own_shot(action_value, gleam_kind)) {
    glow->place_at(facing == 1 ? x + width + 20 : x - 20, y - 5);
  }
  ++state_timer;
  if (state_timer == heal_end) end_weapon();
}
