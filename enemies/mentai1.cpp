/*
 * A stationary shooter whose state 1 alternates a 30-frame burst with a 90-frame rest. During a
 * burst it fires one shot along each of the four diagonals every 10 frames. State 0 only shows
 * cell 0, and state 10 plays the dying sequence.
 */
#include "enemies/mentai1.h"

#include <array>

namespace {

constexpr enemy_constants constants{
    .hp = 100, .width = 100, .height = 100, .power = 50, .shots = 100};
constexpr image_group sheet = images("Image\\mentai01.png");
constexpr int32_t bullet_kind = 9;
constexpr int32_t burst_period = 10;
// With burst_period 10, the counter values 0, 10 and 20 fire, so each burst is three volleys over
// the frames 0 to 29.
constexpr int32_t bursting_last = 29;
// The rest covers counter values 0 to 89, which is 90 frames without firing.
constexpr int32_t resting_last = 89;
constexpr dying_sequence dying{
    .sheet = sheet, .frames = dying_frames::fixed, .cell = 1, .blink_from = 28, .end = 28};

// The four diagonals, each from the corner of the body it flies toward,
// as offsets from the centre.
struct diagonal {
  int32_t dx = 0;
  int32_t dy = 0;
  double angle = 0.0;
};
constexpr std::array<diagonal, 4> diagonals{{
    {35, 35, angles::pi / 4},
    {-65, 35, 3 * angles::pi / 4},
    {-65, -65, 5 * angles::pi / 4},
    {35, -65, 7 * angles::pi / 4},
}};

}  // namespace

mentai1::mentai1() {
  build(constants, {{elements::strike, ENEMY::weak},
                    {elements::slash, ENEMY::resists},
                    {elements::pierce, ENEMY::resists},
                    {elements::wind, ENEMY::weak}});
}

void mentai1::think(deer&) {
  start_dying_when_beaten();
  switch (state) {
    case 0:
      image = sheet_cell(sheet, 0);
      break;
    case 1:
      image = sheet_cell(sheet, 0);
      if (anim_counter % burst_period == 0) {
        for (const diagonal& d : diagonals) {
          fire_shot(power, centre_x(*this) + d.dx, centre_y(*this) + d.dy, d.angle, bullet_kind);
        }
      }
      // The post-increment compares the old value, so the switch happens on the frame that reads
      // 29 and the next state starts from 0.
      if (anim_counter++ == bursting_last) {
        state = 2;
        anim_counter = 0;
      }
      break;
    case 2:
      image = sheet_cell(sheet, 0);
      if (anim_counter++ == resting_last) {
        state = 1;
        anim_counter = 0;
      }
      break;
    case 10:
      run_dying(dying);
      break;
    default:
      break;
  }
}
