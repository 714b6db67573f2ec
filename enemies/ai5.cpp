/*
 * Runs a fixed cycle of six timed attacks after a 40-frame idle. think() bumps state_timer once
 * before dispatch, so each run_ helper sees frames from 1, and it ends each state by its timer.
 * The helpers only pick poses and fire from the timer value. anim_counter cycles 0 to 119 on its
 * own and drives the glow's blue pulse in draw().
 */
#include "enemies/ai5.h"

#include <array>
#include <cmath>

#include "core/draw.h"

namespace {

using angles::half_pi;
using angles::pi;
using angles::three_half_pi;

constexpr enemy_constants constants{.hp = 4000, .width = 200, .height = 200, .power = 30, .shots = 500};
constexpr image_group sheet = images("Image\\ai3.png");  // two poses
constexpr int32_t pulse_period = 120;
constexpr int32_t small_box = 20;
constexpr int32_t large_box = 30;
constexpr std::array<double, 1> triple{pi / 8};
constexpr std::array<double, 2> fivefold{pi / 8, pi / 4};
constexpr std::array<double, 4> cross{0.0, pi, half_pi, three_half_pi};
constexpr std::array<strike_time, 8> strikes{
    {{50, 0}, {70, 0}, {90, 0}, {110, 0}, {130, 0}, {150, 0}, {170, 0}, {190, 0}}};
constexpr int32_t glow_copies = 20;

kit_handle pose(int32_t cell) { return sheet_cell(sheet, cell); }

}  // namespace

ai5::ai5() { build(constants); }

void ai5::next(int32_t s) {
  state = s;
  state_timer = 0;
}

void ai5::run_triples(const UNIT& player) {
  const int32_t t = state_timer;
  // The first 100 frames are a wind-up with poses alternating every 5 frames. After that a fan
  // goes out every fourth frame, using the two-offset list while below_fraction(2) holds.
  if (t < 100) {
    image = pose((t / 5) % 2);
    return;
  }
  image = pose((t / 15) % 2);
  if (t % 4 == 0) {
    play_cast_sound();
    if (below_fraction(2)) {
      fire_fan(small_box, earth_shot, aim_at(player), fivefold);
    } else {
      fire_fan(small_box, earth_shot, aim_at(player), triple);
    }
  }
}

void ai5::run_sweeps() {
  const int32_t t = state_timer;
  if (t < 100) {
    trail_pose(*this, t);
    image = pose((t / 5) % 2);
    return;
  }
  if (t == 100) play_cast_sound();
  image = pose(0);
  if (t % 3 != 0) return;
  const bool hurt = below_fraction(2);
  // The slow sweep turns pi/180 per frame and reaches 5 pi / 3 at frame 400. The fast formula
  // gives (400 - 250) * pi / 90, the same 5 pi / 3, so the ring does not jump.
  if (t < 400) {
    const double u = (t - 100) * pi / 180;
    if (hurt) fire_ring(small_box, earth_shot, u, 2, 0.0);
    fire_ring(large_box, small_shot, u, 2, pi);
  } else {
    // From 400 twice as fast, on from the angle the slow sweep reached.
    const double v = (t - 250) * pi / 90;
    fire_ring(large_box, small_shot, v, 2, pi);
    if (hurt) fire_ring(small_box, earth_shot, v, 2, 0.0);
  }
}

void ai5::run_sprays() {
  const int32_t t = state_timer;
  image = pose(t < 50 ? (t / 5) % 2 : 1);
  // Sprays go out at frames 70, 130, ..., 310 and half sprays 30 frames after each, at 100, ...,
  // 340: five of each before the state ends at 400.
  if (t >= 70 && t <= 310 && (t - 70) % 60 == 0) {
    play_cast_sound();
    fire_spray(centre_x(*this) - 10, y + height + 40, false);
  }
  if (t >= 100 && t <= 340 && (t - 100) % 60 == 0) {
    play_cast_sound();
    fire_half_spray(centre_x(*this) - 10, y + height + 90);
  }
}

void ai5::run_strikes(const UNIT& player) {
  const int32_t t = state_timer;
  image = pose(t < 40 ? (t / 5) % 2 : 0);
  // Eight strikes come every 20 frames from 50 to 190, and think() ends the state at 220.
  strike_on_schedule(player, strikes);
}

void ai5::run_scatter(const UNIT& player) {
  const int32_t t = state_timer;
  if (t < 100) {
    image = pose((t / 5) % 2);
    return;
  }
  image = pose((t / 15) % 2);
  if (t % 2 == 0) {
    play_cast_sound();
    const int32_t r = random_up_to(100);
    // Draws of 0 to 100 give headings up to pi/2 either side of the aim, one shot every second
    // frame.
    fire_from_centre(power, small_box, aim_at(player) - half_pi + r * pi / 50, earth_shot);
  }
}

void ai5::run_swinging_cross() {
  const int32_t t = state_timer;
  if (t < 100) {
    trail_pose(*this, t);
    image = pose((t / 5) % 2);
    return;
  }
  if ((t - 100) % 90 == 0) play_cast_sound();
  image = pose(0);
  if (t % 3 != 0) return;
  // A quarter turn one way in the even 90-frame windows, back in the odd.
  const bool forward = ((t - 100) / 90) % 2 == 0;
  const double w = forward ? (t - 100) * pi / 180 + half_pi : half_pi - (t - 190) * pi / 180;
  for (const double arm : cross) fire_from_centre(power, large_box, w + arm, small_shot);
}

void ai5::think(deer& player) {
  // The wrap at 120 matches one full period of the sine in draw().
  if (++anim_counter == pulse_period) anim_counter = 0;
  ai_prologue();
  // Dying is handled before the timer moves.
  if (state == 10) {
    run_ai_dying(sheet);
    return;
  }
  const int32_t t = ++state_timer;
  switch (state) {
    case 0:
    case 1:  // idle
      image = pose(0);
      if (t > 40) next(2);
      break;
    case 2:
      run_triples(player);
      if (t >= 540) next(3);
      break;
    case 3:
      if (t >= 800) {
        next(4);
        break;
      }
      run_sweeps();
      break;
    case 4:
      run_sprays();
      if (t >= 400) {
        // param_a takes a fresh random_up_to(1) draw on leaving states 4 and 5.
        param_a = random_up_to(1);
        next(5);
      }
      break;
    case 5:
      run_strikes(player);
      if (t >= 220) {
        param_a = random_up_to(1);
        next(6);
      }
      break;
    case 6:
      run_scatter(player);
      if (t >= 540) next(7);
      break;
    case 7:
      if (t >= 550) {
        next(1);
        break;
      }
      run_swinging_cross();
      break;
    default:
      break;
  }
}

void ai5::draw() {
  Czanzou::draw(110);
  if (blink % 4 < 2) {
    // blue swings from 1 to 245 once every 120 frames. The twenty glow copies shrink from 1.5 to
    // 1.025 scale as their alpha grows from 3 to 60, then brightness returns to white for the
    // plain body.
    const int32_t blue = static_cast<int32_t>(std::sin(anim_counter * pi / 60) * 122 + 123);
    set_draw_brightness(255, 0, blue);
    for (int32_t i = 0; i < glow_copies; ++i) {
      draw_world_image_rotated_alpha(centre_x(*this), centre_y(*this), 1.5 - 0.025 * i, 0.0,
                                     image, 3 * (i + 1));
    }
    set_draw_brightness(255, 255, 255);
    draw_world_image(x, y, image, 1);
  }
  draw_shots();
}
