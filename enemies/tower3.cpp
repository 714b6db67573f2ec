/*
 * The second storey alternates straight flames and full sweeps. It fires ahead every 5 frames for
 * 250 frames, turns through a 150-frame sweep, fires straight for another 250, sweeps the other
 * way for 150, and repeats.
 */
#include "enemies/tower3.h"

namespace {

constexpr int32_t place = 1;
constexpr int32_t straight_frames = 250;
constexpr int32_t sweep_frames = 150;
constexpr int32_t flame_every = 5;

}  // namespace

tower3::tower3() { build_storey(300); }

void tower3::think(deer&) {
  if (start_up_or_vanish()) return;
  // Ahead is the side it was placed facing, whatever the player does.
  const double ahead = angles::pi - facing * angles::pi;
  const int32_t t = state_timer;
  const auto sweep = [&](double turn) {
    if (t == 0) play_attack_sound();
    if (t % flame_every != 0) return;
    // Flames fire at t 0, 5, ..., 145. The offset grows from 0 to 2pi times 145/150, so a sweep
    // almost closes the circle.
    const double swept = t / static_cast<double>(sweep_frames) * angles::two_pi;
    fire_flame(ahead + turn * swept);
  };
  switch (state) {
    case 1:
    case 3:
      image = sheet_cell(sheet, 1);
      if (t % flame_every == 0) fire_flame(ahead);
      // state + 1 takes state 1 to 2 and state 3 to 4.
      count_phase(straight_frames, state + 1);
      break;
    case 2:
      sweep(1);  // clockwise
      count_phase(sweep_frames, 3);
      break;
    case 4:
      sweep(-1);
      count_phase(sweep_frames, 1);
      break;
    default:
      break;
  }
}

void tower3::draw() { draw_column(place); }
