/*
 * The final giant. State 2 runs the first curtain with a move cut-in and the release signal, and
 * every later curtain runs in state 3. Each curtain fires 14 held beams downward at frame 30,
 * pulses param_a over frames 45 to 84, releases the beams at 55, holds them again at 75 and
 * restarts at 90. In state 10 it shows an explosion every 10 frames at a random point and then
 * clears alive.
 */
#include "enemies/ningenking3.h"

#include "core/sound_catalogue.h"
#include "enemies/ningenking_common.h"

namespace {

using angles::half_pi;

constexpr enemy_constants constants{.hp = 1600, .width = 400, .height = 400, .power = 30, .shots = 500};
constexpr image_group picture = images("Image\\ningenking3.png");
constexpr int32_t curtain_beams = 14;
constexpr int32_t explosion = 36;
constexpr int32_t harmless = 1;  // an explosion that is only shown
constexpr int32_t last_explosion = 180;
constexpr giant_tint tint{.on = true, .r = 100, .g = 50, .b = 100};
constexpr int32_t release_signal = 1;

}  // namespace

ningenking3::ningenking3() { build(constants); }

void ningenking3::curtain() {
  int32_t& t = state_timer;
  // anim_counter is reset every frame, so the signal set at release lasts one frame.
  anim_counter = 0;
  image = picture;
  const bool first = state == 2;
  if (t == 30) {
    if (first) show_move_cutin(16);
    play_sound(sound("Sound\\e_ningenking2.wav"), 1, 1);
    for (int32_t k = 0; k < curtain_beams; ++k) {
      // The beams are 50 px apart, starting 150 px left of the body, so 14 of them span 700 px.
      fire_shot_mode(power, x - 150 + 50 * k, y, half_pi, king_beam, beams_held);
    }
  }
  ++t;
  // The pulse rises from 0 at frame 45 to 195 at 84, and is 5 otherwise.
  param_a = t >= 45 && t <= 84 ? 5 * (t - 45) : 5;
  if (t == 55) {
    if (first) anim_counter = release_signal;
    switch_beams(*this, beams_released);
  }
  if (t == 75) switch_beams(*this, beams_held);
  if (t == 90) {
    state = 3;  // every later curtain
    t = 0;
  }
}

void ningenking3::explode() {
  const int32_t t = ++state_timer;
  if (t % 10 == 0) {
    const int32_t r1 = random_up_to(height);
    const int32_t r2 = random_up_to(width);
    // The offsets fall within the body size, measured from 150 px above and to the left of its
    // corner.
    fire_shot_mode(power, x - 150 + r2, y - 150 + r1, half_pi, explosion, harmless);
  } else if (t >= last_explosion) {
    alive = 0;
  }
}

void ningenking3::think(deer&) {
  start_dying_when_beaten();
  switch (state) {
    case 0:
    case 1:
      image = picture;
      state = 2;
      break;
    case 2:
    case 3:
      curtain();
      break;
    case 10:
      explode();
      break;
    default:
      break;
  }
}

void ningenking3::draw() { draw_giant(*this, tint, true); }
