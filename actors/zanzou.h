// The afterimage trail of a moving unit: up to ten earlier poses drawn
// tinted blue and translucent behind the body. Entry 0 is the newest. The
// poses stay in the arrays between frames; only the count is cleared, so a
// trail shows only in frames in which it was recorded.
#pragma once

#include <array>
#include <cstdint>

#include "platform/platform.h"

class Czanzou {
 public:
  static constexpr int32_t capacity = 10;

  Czanzou() = default;

  // Takes a pose whenever counter is a multiple of interval; the count grows
  // by one per interval up to max_count.
  void record(int32_t interval, int32_t counter, int32_t max_count, int32_t x,
              int32_t y, int32_t image, int32_t facing);
  void clear();
  void draw(int32_t alpha) const;

  int32_t trail_count = 0;
  std::array<int32_t, capacity> trail_x{};
  std::array<int32_t, capacity> trail_y{};
  std::array<int32_t, capacity> trail_facing{};
  std::array<kit_handle, capacity> trail_image{};
};
