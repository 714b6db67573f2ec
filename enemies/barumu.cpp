/*
 * Runs the spiral-firing giant. States 0 and 1 hand over to 2 at once, and states 2 and 3 swap
 * every 150 frames. Each swap fires five spirals from a random start angle, with the mode taken
 * from the state being left.
 */
#include "enemies/barumu.h"

#include "enemies/flyer_common.h"

namespace {

constexpr enemy_constants constants{
    .hp = 3500, .width = 250, .height = 250, .power = 30, .shots = 500};
constexpr image_group sheet = images("Image\\barumu.png");
constexpr int32_t volley_every = 150;
constexpr int32_t spiral_count = 5;
constexpr int32_t spiral = 110;
constexpr int32_t dying_end = 28;

}  // namespace

barumu::barumu() { build(constants); }

void barumu::think(deer&) {
  using angles::pi;
  // Airborne it drifts sideways, turning at walls; landed it stays put.
  if (hp > 0 && grounded != 1 && state != 3) {
    // A param_a of 1 steps +2 px and 0 steps -2 px; a blocked move flips it.
    if (move(param_a * 4 - 2, 0) == 1) param_a = 1 - param_a;
  }
  start_dying_when_beaten();
  switch (state) {
    case 0:
    case 1:
      state = 2;
      state_timer = 0;
      break;
    case 2:
    case 3: {
      const int32_t t = ++state_timer;
      image = sheet_cell(sheet, (t / 15) % 2);
      if (t == volley_every) {
        state_timer = 0;
        // Five spirals 72 degrees apart, turning one way and then the other.
        const double c = random_up_to(200) * pi / 100;
        fire_ring(*this, {.power = power, .size = 20, .kind = spiral, .mode = state == 2 ? 0 : 1},
                  spiral_count, [&](int32_t k) { return c + k * 1.2566370614; });
        state = state == 2 ? 3 : 2;
      }
      break;
    }
    case 10:  // silent, and no blinking
      image = sheet_cell(sheet, (state_timer / 5) % 2);
      // Cells 0 and 1 alternate every 5 frames, and alive goes to 0 at timer 28.
      if (state_timer == dying_end) alive = 0;
      ++state_timer;
      break;
    default:
      break;
  }
}
