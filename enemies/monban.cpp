/*
 * A stationary guard driven by a flag in param_b, which think reads and then clears at the end of
 * every frame. A raised flag in state 1 starts state 2. State 2 sprays one pellet a frame around
 * the aim and fires a 20-shot ring of cannonballs every 10 timer ticks. When the timer passes 50,
 * the guard drops back to state 0.
 */
#include "enemies/monban.h"

namespace {

constexpr enemy_constants constants{.hp = 330,
                                    .width = 150,
                                    .height = 150,
                                    .power = 30,
                                    .shots = 500,
                                    .flags = enemy_flag::contact};
constexpr image_group sheet = images("Image\\monban.png");
constexpr int32_t last_anim = 60;
constexpr int32_t frames_per_cell = 15;
constexpr int32_t answer_anim_step = 3;
constexpr int32_t last_answer_timer = 50;

constexpr int32_t pellet_kind = 80;
constexpr int32_t pellet_size = 10;
// A pellet goes anywhere within 120 degrees of the aim, in steps of 2 degrees.
constexpr double spray_from = 2.0943951023333334;
constexpr int32_t spray_steps = 120;

constexpr int32_t cannonball_kind = 65;
constexpr int32_t ring_size = 30;
constexpr int32_t ring_every = 10;
constexpr int32_t ring_shots = 20;

// The dying guard flickers between its cells, then blinks on cell 0.
constexpr dying_sequence dying{.sheet = sheet, .frames = dying_frames::fixed, .cell = 0};
constexpr int32_t dying_flicker_frames = 3;

}  // namespace

monban::monban() { build(constants); }

void monban::think(deer& player) {
  start_dying_when_beaten();
  // Only state 1 answers the flag. A hit during state 2 is cleared at the end of the frame with no
  // effect.
  if (state == 1 && param_b == 1) {
    state = 2;
    state_timer = 0;
  }
  // The counter wraps to 0 above 60, and the cell is (counter / 15) % 2. At a step of 3 the
  // picture flickers three times as fast.
  const auto step_anim = [&](int32_t step) {
    anim_counter += step;
    if (anim_counter > last_anim) anim_counter = 0;
    image = sheet_cell(sheet, (anim_counter / frames_per_cell) % 2);
  };
  switch (state) {
    case 0:
    case 1:
      step_anim(1);
      if (state == 1) face_player(player);
      break;
    case 2: {
      step_anim(answer_anim_step);
      const double aim = aim_at(player);
      fire_from_centre(power, pellet_size,
                       aim - spray_from + random_up_to(spray_steps) * angles::pi / 90, pellet_kind);
      if (state_timer % ring_every == 0) {
        for (int32_t i = 0; i < ring_shots; ++i) {
          // For i from 0 to 19, i * pi / 10 circles the body in 18-degree steps starting at the
          // aim. Timer values 0, 10, 20, 30, 40 and 50 give six rings.
          fire_from_centre(power, ring_size, aim + i * angles::pi / 10, cannonball_kind);
        }
      }
      if (state_timer < last_answer_timer) {
        ++state_timer;
      } else {
        state_timer = 0;
        state = 0;  // the gravity step lands it back in state 1
      }
      break;
    }
    case 10: {
      // The timer is captured before run_dying can advance it. Until blink_from, the dying picture
      // is overridden to swap cells every 3 frames.
      const int32_t t = state_timer;
      run_dying(dying);
      if (t < dying.blink_from) image = sheet_cell(sheet, (t / dying_flicker_frames) % 2);
      break;
    }
    default:
      break;
  }
  // Clearing every frame means a hit counts only on the frame it arrives.
  param_b = 0;
}
