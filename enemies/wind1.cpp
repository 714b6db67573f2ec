/*
 * A flying wind enemy that patrols up and down and, at each turn, waits and then fires a fan of
 * shots aimed at the player. While patrolling, anim_counter cycles from 0 to 60. The same counter
 * sets the wait before the shot and the turn of the drawn overlay. The patrol state (0) passes to
 * the firing state (2) on a turn, and state 2 returns to 0 after one fan.
 */
#include "enemies/wind1.h"

#include <array>

#include "enemies/flyer_common.h"

namespace {

constexpr enemy_constants constants{.hp = 400, .width = 100, .height = 100, .power = 15,
                                    .shots = 100, .element = elements::wind,
                                    .flags = enemy_flag::flying | enemy_flag::contact};
constexpr image_group sheet = images("Image\\wind01.png");
constexpr dying_sequence dying{
    .sheet = sheet, .frames = dying_frames::alternating, .cell = 0, .blink_from = 28, .end = 28};
constexpr int32_t patrol_speed = 3;
constexpr int32_t count_end = 60;
constexpr int32_t wind_bullet = 20;
// Turned at the top it fans wide, turned at the bottom narrow.
constexpr std::array<double, 7> wide_fan{
    0.0, 0.31415926535, -0.31415926535, 0.6283185307, -0.6283185307, 0.94247779605, -0.94247779605};
constexpr std::array<double, 5> narrow_fan{
    0.0, 0.0785398163375, -0.0785398163375, 0.157079632675, -0.157079632675};

}  // namespace

wind1::wind1() {
  build(constants, {{elements::wind, ENEMY::resists}, {elements::earth, ENEMY::weak}});
}

void wind1::think(deer& player) {
  start_dying_when_beaten();
  switch (state) {
    case 0: {  // patrol; facing 1 is down
      // The counter wraps after passing 60, so it runs 0 to 60 again and again.
      if (++anim_counter > count_end) anim_counter = 0;
      image = sheet_cell(sheet, 0);
      bool turned = false;
      if (facing == 1) {
        if (move(0, patrol_speed) == 1) {
          facing = 0;
          turned = true;
        }
      } else if (move(0, -patrol_speed) == 1 || y <= 0) {
        // Going up, hitting something or reaching y at or below 0 both count as a turn, so the
        // spirit never climbs past the top.
        facing = 1;
        turned = true;
      }
      if (turned) {
        state_timer = 0;
        state = 2;
      }
      break;
    }
    case 2:  // waits out the count, then fires
      // anim_counter is not reset on the turn, so the wait is 60 minus the count at that moment. A
      // turn at count 45 fires after 15 more frames.
      if (anim_counter < count_end) {
        ++anim_counter;
        break;
      }
      {
        const ring_shot shot{.power = power, .size = 30, .kind = wind_bullet};
        // The aim is taken once, and every shot of the fan is that angle plus one of the fan's
        // turns.
        const double aim = aim_at(player);
        if (facing == 1) {
          fire_fan(*this, shot, aim, wide_fan);
        } else {
          fire_fan(*this, shot, aim, narrow_fan);
        }
      }
      state = 0;
      // Resetting the counter starts the next patrol's cycle, and so the next wait, from zero.
      anim_counter = 0;
      break;
    case 10:
      run_dying(dying);
      break;
    default:
      break;
  }
}

void wind1::draw() {
  ENEMY::draw();
  // The overlay turns by anim_counter * pi / 60, from none at 0 to a half turn at 60. A count of
  // 30 gives a quarter turn.
  draw_turned(*this, sheet_cell(sheet, 2), anim_counter * angles::pi / 60);
  draw_shots();
}
