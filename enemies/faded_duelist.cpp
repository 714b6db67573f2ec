/*
 * Draws a duelist: Czanzou::draw(110), then the body, faded at a clamped opacity or drawn as
 * usual, then its shots.
 */
#include "enemies/faded_duelist.h"

#include <algorithm>

#include "core/draw.h"

void faded_duelist::draw_duelist(bool faded, int32_t opacity) {
  Czanzou::draw(110);
  if (faded) {
    draw_world_image_alpha(x, y, facing, image, std::clamp(opacity, 0, 255));
  } else {
    draw_body();
  }
  draw_shots();
}

void faded_duelist::draw_fading_finale() {
  // Opacity is 50 at timer 0 and is clamped at 255 from timer 103 on.
  draw_duelist(state == special_state, state_timer * 2 + 50);
}
