/*
 * A touch-hurting enemy, weak to slashing, run by state. State 0 walks 5 px a frame in its facing
 * with a looping stride. State 1 draws from 1001 values each frame: 10 start a 60-frame stroll
 * (state 2) and 90 start a crouch (state 3); otherwise it waits. A stroll returns to state 1. A
 * crouch leaps on frame 41 and, through start_leaning_toward, walks on in state 0 with a facing
 * leaning toward the player.
 */
#include "enemies/linekun1.h"

#include "enemies/leaning_common.h"

namespace {

constexpr enemy_constants constants{
    .hp = 60, .width = 50, .height = 50, .power = 45, .shots = 1, .flags = enemy_flag::contact};
constexpr image_group sheet = images("Image\\linekun1.png");
constexpr dying_sequence dying{.sheet = sheet,
                               .frames = dying_frames::alternating,
                               .cell = 0,
                               .blink_from = 28,
                               .end = 28};
constexpr int32_t stride_cycle = 60;  // the flight's three cells twice over
constexpr int32_t stroll_frames = 60;
constexpr int32_t last_crouch_frame = 40;
constexpr int32_t leap_speed = 25;

}  // namespace

linekun1::linekun1() { build(constants, {{elements::slash, ENEMY::weak}}); }

void linekun1::think(deer& player) {
  start_dying_when_beaten();
  // Cells 0, 1 and 2 for ten timer frames each; timer 25 gives 25 % 30 = 25, then 25 / 10 = cell
  // 2.
  const auto stride_image = [&] { image = sheet_cell(sheet, (state_timer % 30) / 10); };
  switch (state) {
    case 0:
      ++state_timer;
      stride_image();
      // Wrapping at 60, a multiple of 30, keeps the timer small without a jump in the stride.
      if (state_timer == stride_cycle) state_timer = 0;
      move(facing == 1 ? 5 : -5, 0);
      break;
    case 1: {
      const int32_t r = random_up_to(1000);
      if (r < 10) {
        state = 2;
        state_timer = 0;
      } else if (r < 100) {
        state = 3;
        state_timer = 0;
      }
      break;
    }
    case 2:
      // facing 1 gives +1 and facing 0 gives -1, a 1 px stroll.
      move(facing * 2 - 1, 0);
      ++state_timer;
      stride_image();
      if (state_timer == stroll_frames) {
        state = 1;
        state_timer = 0;
      }
      break;
    case 3:
      image = sheet_cell(sheet, 1);
      ++state_timer;
      // Strictly greater, so the leap comes on frame 41.
      if (state_timer > last_crouch_frame) {
        vspeed = leap_speed;
        // The leap leans toward the player.
        start_leaning_toward(*this, player);
      }
      break;
    case 10:
      run_dying(dying);
      break;
    default:
      break;
  }
}
