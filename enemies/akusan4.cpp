/*
 * A 100-hit-point akusan that walks keeping its distance, sometimes turning about at random. It
 * then stands for one state that fires a rolling ball, hops, and fires a hopping ball before it
 * walks again.
 */
#include "enemies/akusan4.h"

namespace {

constexpr enemy_constants constants{.hp = 100, .width = 50, .height = 50, .power = 40, .shots = 30};
constexpr image_group sheet = images("Image\\akusan4.png");
constexpr int32_t hopping_ball = 53;
constexpr int32_t rolling_ball = 58;
constexpr int32_t hop_timer = 11;
constexpr int32_t hop_speed = 10;
constexpr int32_t second_fire_timer = 20;
constexpr dying_sequence dying{.sheet = sheet, .frames = dying_frames::alternating, .cell = 0};

}  // namespace

akusan4::akusan4() { build(constants); }

void akusan4::think(deer& player) {
  start_dying_when_beaten();
  switch (state) {
    case 0:
      image = sheet_cell(sheet, 0);
      break;
    case 1:
      walk_keeping_distance(player, sheet, full_length, reversal::at_random);
      break;
    case 2:
      stand_facing(player, sheet);
      if (state_timer == fire_timer) fire_ball(rolling_ball);
      // Each step happens once, on the single frame the timer equals its constant. The jump at
      // timer 11 and the hopping ball at timer 20 therefore always come nine frames apart.
      if (state_timer == hop_timer) vspeed = hop_speed;
      if (state_timer == second_fire_timer) fire_ball(hopping_ball);
      if (state_over(full_length)) state = 1;
      break;
    case 10:
      run_dying(dying);
      break;
    default:
      break;
  }
}
