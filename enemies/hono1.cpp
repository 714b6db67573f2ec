/*
 * Moves a fire flyer by two velocities kept in param_a (x) and param_b (y). Each velocity is
 * nudged by one toward the player's centre at set timer values and capped at 3 either way, so the
 * spirit overshoots and swings back instead of tracking the player exactly.
 */
#include "enemies/hono1.h"

namespace {

constexpr enemy_constants constants{.hp = 140, .width = 100, .height = 100, .power = 30, .shots = 1,
                                    .element = elements::fire,
                                    .flags = enemy_flag::flying | enemy_flag::contact};
constexpr image_group sheet = images("Image\\hono01.png");
constexpr dying_sequence dying{
    .sheet = sheet, .frames = dying_frames::alternating, .cell = 0, .blink_from = 28, .end = 28};
constexpr int32_t top_speed = 3;

// One unit of speed toward the target, never past top_speed either way.
int32_t steer(int32_t speed, int32_t own, int32_t target) {
  if (own < target && speed < top_speed) return speed + 1;
  // The check speed >= -2 lets the speed reach -3, which mirrors the cap of 3 on the other side.
  if (own > target && speed >= -(top_speed - 1)) return speed - 1;
  return speed;
}

}  // namespace

hono1::hono1() {
  build(constants, {{elements::fire, ENEMY::resists}, {elements::water, ENEMY::weak}});
}

void hono1::think(deer& player) {
  start_dying_when_beaten();
  switch (state) {
    case 0:
      // The timer takes values 0 to 20 here, so steering happens at 20 and again at 0 on the next
      // frame, three times in each 21-frame cycle.
      if (state_timer % 10 == 0) {
        param_a = steer(param_a, centre_x(*this), centre_x(player));
        param_b = steer(param_b, centre_y(*this), centre_y(player));
      }
      if (++state_timer > 20) state_timer = 0;
      // Cell 0 shows for timer 0 to 9 and cell 1 for 10 to 20.
      image = sheet_cell(sheet, state_timer < 10 ? 0 : 1);
      // Each axis is moved by a separate call.
      move(param_a, 0);
      move(0, param_b);
      break;
    case 10:
      run_dying(dying);
      break;
    default:
      break;
  }
}
