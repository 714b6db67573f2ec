// A raster headless kit for looking at what the stage, its clear sequence
// and the status bar draw: flat-coloured pictures put into the image slots
// by hand, so a probed pixel tells which picture landed where.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "core/image_catalogue.h"
#include "fixtures/test_stage.h"
#include "platform/headless.h"
#include "platform/platform.h"

struct rgb_probe {
  int r = 0;
  int g = 0;
  int b = 0;
};

inline bool near_colour(uint32_t pixel, const rgb_probe& want, int tolerance = 3) {
  const int r = static_cast<int>((pixel >> 16) & 0xFF);
  const int g = static_cast<int>((pixel >> 8) & 0xFF);
  const int b = static_cast<int>(pixel & 0xFF);
  return std::abs(r - want.r) <= tolerance && std::abs(g - want.g) <= tolerance &&
         std::abs(b - want.b) <= tolerance;
}

class stage_picture_test : public headless_stage_test {
 protected:
  // Raster on, every image slot empty until a test fills it.
  void start_raster(const std::string& script = "") {
    start(script, true);
    image_handles.fill(0);
    camera_x = camera_y = 0;
    frame_counter = 0;
    clear_draw_target();
  }
  void TearDown() override {
    image_handles.fill(0);
    headless_stage_test::TearDown();
  }

  // A picture of one flat colour.
  static kit_handle solid(int width, int height, const rgb_probe& c) {
    const kit_handle image = make_empty_image(width, height, 0);
    set_draw_target(image);
    draw_box(0, 0, width, height, make_colour(c.r, c.g, c.b), 1);
    set_draw_target(draw_target_back);
    return image;
  }

  static uint32_t pixel(int x, int y) {
    const std::vector<uint32_t> frame = headless::read_back_buffer();
    return frame.at(static_cast<std::size_t>(y) * 640 + static_cast<std::size_t>(x));
  }

  static void fill_group(image_group group, kit_handle image) {
    for (int i = 0; i < group.count; ++i) image_handles[group.first + i] = image;
  }
};

// Blending a colour at opacity a over another, as the kit does.
inline rgb_probe blend(const rgb_probe& over, const rgb_probe& under, int alpha) {
  const auto mix = [&](int s, int d) { return (s * alpha + d * (255 - alpha)) / 255; };
  return {mix(over.r, under.r), mix(over.g, under.g), mix(over.b, under.b)};
}
