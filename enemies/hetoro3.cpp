#include "enemies/hetoro3.h"

namespace {

constexpr enemy_constants constants{
    .hp = 3000, .width = 50, .height = 50, .power = 40, .shots = 200};
constexpr image_group sheet = images("Image\\hetoro2.png");
constexpr int32_t jump_speed = 11;
constexpr int32_t ring_count = 7;
constexpr int32_t dying_end = 60;

// The leap: 60 px a frame to a random side, rising 10, for 10 of 20 frames;
// then 15 of 20 frames levelling with the player at 20 px a frame.
constexpr warrior::leap_move leap_aside{
    .speed = 60, .rise = 10, .leaping = 10, .frames = 20, .next_state = 16};
constexpr int32_t level_frames = 20;
constexpr int32_t levelling_frames = 15;
constexpr int32_t level_speed = 20;
constexpr int32_t dash_speed = 35;
constexpr int32_t ground_dash_speed = 13;

// The last stand: 29 frames backing away 25 px a frame, the blade at 30,
// then 10 hit points a frame until none are left.
constexpr int32_t last_stand = 8;
constexpr int32_t last_stand_hp = 1000;
constexpr int32_t last_stand_cutin = 22;
constexpr int32_t blade_at = 30;
constexpr int32_t burn_until = 149;
constexpr int32_t burn_per_frame = 10;
constexpr int32_t blade_kind = 106;
constexpr int32_t blade_reach = 600;
constexpr int32_t blade_rise = 120;

}  // namespace

hetoro3::hetoro3() { build(constants); }

void hetoro3::think(deer& player) {
  // No common prologue: the last stand comes first, from any state.
  if (state != last_stand && state != 10 && hp <= last_stand_hp) {
    hp = last_stand_hp;
    enter(last_stand);
  }
  if (state == last_stand && hp < 1) enter(10);
  switch (state) {
    case 2:
      stand(sheet, 3);
      break;
    case 3:
      // Every strike but the standing one leads on to the jumps.
      if (strike_with_sword(player, sheet)) enter(after_strike(18, false));
      break;
    case 4:  // one frame: the jump
      face_player(player);
      vspeed = jump_speed;
      ++param_a;
      enter(3);
      break;
    case 5:
      rise(sheet);
      break;
    case 6:
      hover_with_rings(player, sheet, ring_count);
      break;
    case 7:
      plunge(player, sheet, true, 15);
      break;
    case last_stand:
      make_last_stand(player);
      break;
    case 15:
      leap(sheet, leap_aside);
      break;
    case 16: {
      const auto level = [&](int32_t s) {
        if (s < levelling_frames) track_height(player, level_speed);
      };
      if (air_frame(sheet, level_frames, level)) enter(17);
      break;
    }
    case 17:
      spear_dash(sheet, dash_speed, true);
      break;
    case 18:
      spear_dash(sheet, ground_dash_speed, false);
      break;
    default:
      run_shared_state(player, sheet, dying_end);
      break;
  }
}

void hetoro3::make_last_stand(const UNIT& player) {
  hold_unhittable();
  if (state_timer == 0) {
    face_player(player);
    show_move_cutin(last_stand_cutin);
  }
  const int32_t t = ++state_timer;
  const int32_t blade_x = centre_x(*this) + blade_reach * facing - blade_reach;
  const int32_t blade_y = centre_y(*this) - blade_rise;
  if (t < blade_at) {
    move(25 - 50 * facing, 0);
  } else if (t == blade_at) {
    param_b = fire_shot(power, blade_x, blade_y, facing, blade_kind);
  } else if (t <= burn_until) {
    hp -= burn_per_frame;
    // The blade ends itself at its age 91, before the burning does.
    if (shot* blade = held_weapon(blade_kind)) {
      blade->set_angle(facing);
      blade->place_at(blade_x, blade_y);
    }
  }
}
