/*
 * Drives the spear duel with the shared warrior pieces. The stand leads to the lunge, and strikes
 * go on to jumps or the leap; the leap hands on to state 6, which hovers level with the player
 * firing fans, and then to the air dash. Both dashes end in the walk.
 */
#include "enemies/hetoro2.h"

#include <array>
#include <span>

#include "enemies/flyer_common.h"

namespace {

using angles::pi;

constexpr enemy_constants constants{
    .hp = 550, .width = 50, .height = 50, .power = 50, .shots = 200};
constexpr image_group sheet = images("Image\\hetoro.png");
constexpr int32_t jump_speed = 13;
constexpr int32_t lunge_until = 3;
constexpr int32_t dying_end = 30;

// The leap: 30 px a frame to a random side, rising 5, for 20 of 40 frames.
constexpr warrior::leap_move leap_aside{
    .speed = 30, .rise = 5, .leaping = 20, .frames = 40, .next_state = 6};

// Hovering: level with the player, a fan of wind bullets every 15 frames.
constexpr int32_t hover_frames = 120;
constexpr int32_t fan_frames = 100;
constexpr int32_t fan_kind = 20;
constexpr int32_t fan_box = 30;  // fans leave from the centre minus 15
constexpr std::array<double, 2> narrow_fan{pi / 8, -pi / 8};
constexpr std::array<double, 6> wide_fan{pi / 10, -pi / 10, pi / 5, -pi / 5,
                                         3 * pi / 10, -3 * pi / 10};

constexpr int32_t dash_speed = 35;
constexpr int32_t ground_dash_speed = 13;

}  // namespace

hetoro2::hetoro2() { build(constants); }

void hetoro2::think(deer& player) {
  start_dying_when_beaten();
  switch (state) {
    case 2:
      // Below half the hit points, the stand leads to the ground dash instead of the lunge.
      stand(sheet, below_half() ? 8 : 3);
      break;
    case 3:
      thrust_spear(sheet);
      if (grounded != 0) {
        // On the ground he lunges for timer values 0 to 3, at +5 px facing right and -5 px facing
        // left; in the air he keeps his distance instead.
        if (state_timer <= lunge_until) move(10 * facing - 5, 0);
      } else {
        keep_distance(player, 4, 2);
      }
      if (weapon_done(spear_frames)) enter(after_strike(1, true));
      break;
    case 4:
      crouch_and_jump(player, sheet, jump_speed);
      break;
    case 5:
      leap(sheet, leap_aside);
      break;
    case 6: {
      const auto fans = [&](int32_t s) {
        if (s >= fan_frames) return;
        track_height(player, 5);
        // Within the first 100 frames this fires at s 14, 29, 44, 59, 74 and 89, six fans in all.
        if (s % 15 != 14) return;
        const ring_shot bullet{.power = power, .size = fan_box, .kind = fan_kind};
        // Below half the hit points there are six offsets at ±18, ±36 and ±54 degrees around the
        // aim; otherwise there are two at ±22.5 degrees.
        const std::span<const double> offsets =
            below_half() ? std::span<const double>(wide_fan) : narrow_fan;
        fire_fan(*this, bullet, aim_at(player), offsets);
      };
      // After 120 hovering frames the air dash follows at 35 px a frame.
      if (air_frame(sheet, hover_frames, fans)) enter(7);
      break;
    }
    case 7:
      spear_dash(sheet, dash_speed, true);
      break;
    case 8:
      // This dash is not held in the air, so gravity still acts while he dashes along the ground
      // at 13 px.
      spear_dash(sheet, ground_dash_speed, false);
      break;
    default:
      run_shared_state(player, sheet, dying_end);
      break;
  }
}
