#include "enemies/hetoro2.h"

#include <array>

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
constexpr int32_t leap_frames = 40;
constexpr int32_t leaping_frames = 20;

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
    case 0:  // falling
      image = sheet_cell(sheet, standing_cell);
      break;
    case 1:
      walk(player, sheet);
      break;
    case 2:
      if (stand(sheet)) {
        param_a = 1;
        enter(below_half() ? 8 : 3);
      }
      break;
    case 3:
      thrust_spear(sheet);
      if (grounded != 0) {
        if (state_timer <= lunge_until) move(10 * facing - 5, 0);
      } else {
        keep_distance(player, 4, 2);
      }
      if (weapon_done(spear_frames)) enter(after_strike());
      break;
    case 4:
      crouch_and_jump(player, sheet, jump_speed);
      break;
    case 5:  // a leap to a random side, then turned back
      hold_in_air();
      if (state_timer == 0) facing = random_up_to(1);
      if (state_timer < leaping_frames) {
        leave_trail();
        move(60 * facing - 30, -5);
      }
      image = sheet_cell(sheet, standing_cell);
      if (ran(leap_frames)) {
        facing = 1 - facing;
        enter(6);
      }
      break;
    case 6:
      hold_in_air();
      if (state_timer < fan_frames) {
        track_height(player, 5);
        if (state_timer % 15 == 14) {
          const ring_shot bullet{.power = power, .size = fan_box, .kind = fan_kind};
          if (below_half()) {
            fire_fan(*this, bullet, aim_at(player), wide_fan);
          } else {
            fire_fan(*this, bullet, aim_at(player), narrow_fan);
          }
        }
      }
      image = sheet_cell(sheet, standing_cell);
      if (ran(hover_frames)) enter(7);
      break;
    case 7:
      spear_dash(sheet, dash_speed, true);
      break;
    case 8:
      spear_dash(sheet, ground_dash_speed, false);
      break;
    case 10:
      run_warrior_dying(sheet, dying_end);
      break;
    default:
      break;
  }
}
