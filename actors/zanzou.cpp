/*
 * Keeps up to ten earlier poses of a unit in four parallel arrays and draws them as a blue,
 * translucent trail; record shifts every stored pose one place older before writing the new one at
 * index 0.
 */
#include "actors/zanzou.h"

#include <algorithm>

#include "core/draw.h"

void Czanzou::record(int32_t interval, int32_t counter, int32_t max_count,
                     int32_t x, int32_t y, int32_t image, int32_t facing) {
  if (interval < 1) return;
  if (counter % interval == 0) {
    for (int32_t i = capacity - 1; i >= 1; --i) {
      trail_x[i] = trail_x[i - 1];
      trail_y[i] = trail_y[i - 1];
      trail_facing[i] = trail_facing[i - 1];
      trail_image[i] = trail_image[i - 1];
    }
    trail_x[0] = x;
    trail_y[0] = y;
    trail_facing[0] = facing;
    trail_image[0] = image;
  }
  // The count follows counter, not the poses taken: interval 3, counter 7 and max 5 give 2.
  trail_count = std::clamp(std::min(counter / interval, max_count), 0, capacity);
}

void Czanzou::clear() { trail_count = 0; }

void Czanzou::draw(int32_t alpha) const {
  if (trail_count < 1) return;
  set_draw_brightness(100, 100, 255);
  for (int32_t i = 0; i < trail_count; ++i) {
    draw_world_image_alpha(trail_x[i], trail_y[i], trail_facing[i],
                           trail_image[i], alpha);
  }
  // Brightness goes back to neutral so later draws are not tinted.
  set_draw_brightness(255, 255, 255);
}
