/*
 * Runs a fixed cycle. States 0 and 1 idle for 40 frames; states 2 to 8 each attack and move on
 * when their helper returns true or their timer ends; state 8 leads back to 1, and state 10 plays
 * the dying sequence. show_damage() runs after every state, so once wounded, its picture replaces
 * the state's pose.
 */
#include "enemies/ai4.h"

#include <array>

namespace {

using angles::half_pi;
using angles::pi;
using angles::three_half_pi;
using angles::two_pi;

constexpr enemy_constants constants{.hp = 2000, .width = 200, .height = 200, .power = 30, .shots = 500};
constexpr image_group wounds = images("Image\\ai2.png");
constexpr std::array<strike_time, 3> strikes{{{50, 0}, {70, 0}, {90, 2}}};
constexpr std::array<double, 2> line{0.0, pi};
constexpr std::array<double, 4> cross{0.0, pi, half_pi, three_half_pi};
constexpr int32_t sweep_box = 30;

}  // namespace

ai4::ai4() { build(constants); }

void ai4::draw_with_shots(ENEMY& e) {
  // The qualified call runs ENEMY's draw directly instead of the override, so ai4::draw does not
  // recurse.
  e.ENEMY::draw();
  e.draw_shots();
}

void ai4::draw() { draw_with_shots(*this); }

bool ai4::run_sweep(double start, std::span<const double> arms) {
  return run_trailed_cast(false, [&](int32_t t) {
    // Clockwise, half a turn over the 90 frames.
    const double u = (t - 100) * pi / 180 + start;
    for (const double arm : arms) fire_from_centre(power, sweep_box, u + arm, small_shot);
  });
}

bool ai4::run_counter_cross() {
  // t is a reference to the timer, so setting it to 100 moves state_timer itself: the wind-up
  // lasts one frame and firing starts on frame 101.
  int32_t& t = ++state_timer;
  if (t < 100) {
    trail_pose(*this, t);
    image = sheet_cell(ai_sheet, 2 + (t / 5) % 2);
    t = 100;
  } else {
    image = sheet_cell(ai_sheet, 2);
    if (t % 3 == 0) {
      // This turns the opposite way to run_sweep: it starts at pi/2 and falls pi/60 between
      // firings, until frame 190.
      const double v = half_pi - (t - 100) * pi / 180;
      for (const double arm : cross) fire_from_centre(power, sweep_box, v + arm, small_shot);
    }
  }
  return t >= 190;
}

void ai4::show_damage() {
  // With 2000 hit points the pictures switch below 1600, 1200, 800 and 400. Above 1600 the state's
  // own image stays.
  if (hp < max_hp / 5) {
    image = sheet_cell(wounds, 3);
  } else if (hp < (2 * max_hp) / 5) {
    image = sheet_cell(wounds, 2);
  } else if (hp < (3 * max_hp) / 5) {
    image = sheet_cell(wounds, 1);
  } else if (hp < (4 * max_hp) / 5) {
    image = sheet_cell(wounds, 0);
  }
}

void ai4::think(deer& player) {
  ai_prologue();
  switch (state) {
    case 0:
    case 1:  // idle
      image = sheet_cell(ai_sheet, 0);
      if (++state_timer > 40) next_state(2);
      break;
    case 2:
      if (run_volley_state(player, 7, two_pi / 7)) next_state(3);
      break;
    case 3:
      if (run_sweep(0.0, line)) next_state(4);
      break;
    case 4:  // sprays from under the body
      cast_frame(50);
      sprays_on_schedule(y + height + 40, y + height + 50, false);
      if (state_timer >= 180) end_drifting(5);
      break;
    case 5:
      if (run_sweep(half_pi, line)) next_state(6);
      break;
    case 6:  // strikes
      cast_frame(30);
      strike_on_schedule(player, strikes);
      if (state_timer >= 100) end_drifting(7);
      break;
    case 7:
      if (run_sweep(half_pi, cross)) next_state(8);
      break;
    case 8:
      if (run_counter_cross()) next_state(1);
      break;
    case 10:
      run_ai_dying(ai_sheet);
      break;
    default:
      break;
  }
  show_damage();
}
