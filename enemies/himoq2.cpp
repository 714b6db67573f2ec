/*
 * Reuses himoq's lunger cycle for a larger, tougher body that never creeps, fires a ring that
 * leaves a gap around the aim, and lunges slowly by moving x and y directly. It is drawn at three
 * times scale, with blue-tinted fading afterimages behind the spin while it lunges.
 */
#include "enemies/himoq2.h"

#include "core/draw.h"
#include "enemies/flyer_common.h"

namespace {

constexpr enemy_constants constants{
    .hp = 1000, .width = 300, .height = 300, .power = 45, .shots = 200,
    .flags = enemy_flag::flying | enemy_flag::contact};
constexpr int32_t earth_bullet = 3;
constexpr double scale = 3.0;
constexpr int32_t afterimages = 10;

// The aimed shot, then 17 more that leave 60 degrees clear on each side of it.
void burst_around(ENEMY& self, double aim) {
  const ring_shot shot{.power = self.power, .size = 30, .kind = earth_bullet};
  fire_ring_shot(self, shot, aim);
  // If i runs 0 to 16, the angles run from aim + 4*15 = 60 degrees up to aim + 20*15 = 300
  // degrees, that is 60 degrees short of the aim on the other side.
  fire_ring(self, shot, 17, [&](int32_t i) { return aim + (i + 4) * angles::pi / 12; });
}

}  // namespace

himoq2::himoq2() {
  build(constants, {{elements::strike, ENEMY::resists}, {elements::fire, ENEMY::weak}});
}

void himoq2::think(deer& player) {
  run_lunger(
      player,
      {.creeps = false, .burst = burst_around, .lunge_speed = 3, .lunge_through_walls = true});
}

void himoq2::draw() {
  if (blink % 4 < 2) {
    const int32_t cx = centre_x(*this);
    const int32_t cy = centre_y(*this);
    if (state == 3) {
      const double turn = state_timer * angles::two_pi / 3;
      draw_world_image_rotated_alpha(cx, cy, scale, turn, image, 255);
      // The tint applies to each afterimage and is reset to white afterwards, so later drawing is
      // not tinted.
      set_draw_brightness(100, 100, 255);
      for (int32_t k = 0; k < afterimages; ++k) {
        // Image k trails by k*9 degrees and fades by 20*k: k = 9 gives alpha 75. k = 0 sits over
        // the main image.
        draw_world_image_rotated_alpha(cx, cy, scale, turn - k * angles::pi / 20, image,
                                       255 - 20 * k);
      }
      set_draw_brightness(255, 255, 255);
    } else {
      draw_world_image_rotated_alpha(cx, cy, scale, 0.0, image, 255);
    }
  }
  draw_shots();
}
