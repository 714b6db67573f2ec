/*
 * Helpers for the giant king forms. switch_beams plays a sound and rewrites the mode of each
 * king_beam shot in the giant's own shot list. draw_giant paints the body, then ten translucent
 * copies about the centre, scaled by the pulse in param_a.
 */
#include "enemies/ningenking_common.h"

#include <cmath>

#include "core/draw.h"
#include "core/sound_catalogue.h"

namespace {

constexpr int32_t aura_copies = 10;
constexpr int32_t aura_alpha = 40;

}  // namespace

void switch_beams(ENEMY& giant, int32_t mode) {
  play_sound(sound("Sound\\e_ningenking1.wav"), 1, 1);
  for (shot& s : giant.shots) {
    if (s.kind == king_beam) s.mode = mode;
  }
}

void draw_giant(ENEMY& giant, const giant_tint& tint, bool restore_always) {
  giant.Czanzou::draw(110);
  // Only the tint blinks after a hit; the body stays.
  const bool tinted = tint.on && giant.blink % 4 < 2;
  if (tinted) set_draw_brightness(tint.r, tint.g, tint.b);
  // Example: param_a 50 gives sin(pi / 2) / 5 + 1 = 1.2, and the resting pulse of 5 gives about
  // 1.03.
  const double s = std::sin(giant.param_a * angles::pi / 100) / 5 + 1;
  if (giant.facing == 1) {
    draw_world_image(giant.x, giant.y, giant.image, 1);
  } else {
    draw_world_image_mirrored_right(giant.x, giant.y, giant.image, giant.width);
  }
  const int32_t cx = centre_x(giant);
  const int32_t cy = centre_y(giant);
  for (int32_t i = 0; i < aura_copies; ++i) {
    // The copies scale from 1 up to 1 + 2.25 * (s - 1). At s = 1.2 the largest is 1.45.
    const double scale = 1 + i * (s - 1) * 0.25;
    if (giant.facing == 1) {
      draw_world_image_rotated_alpha(cx, cy, scale, 0.0, giant.image, aura_alpha);
    } else {
      draw_world_image_rotated_mirror_alpha(cx, cy, scale, 0.0, giant.image, aura_alpha, 1);
    }
  }
  if (tinted || restore_always) set_draw_brightness(255, 255, 255);
}
