// The drawing helpers, checked on the headless back buffer.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

#include "core/draw.h"
#include "core/globals.h"
#include "core/headless_game.h"
#include "platform/headless.h"
#include "platform/internal.h"
#include "platform/platform.h"

namespace {

// Colours are 0xRRGGBB, the form pixel() returns after masking off the top byte.
constexpr uint32_t red = 0xFF0000;
constexpr uint32_t blue = 0x0000FF;
constexpr uint32_t black = 0x000000;
constexpr uint32_t white = 0xFFFFFF;

// Rasterising is switched on, so draws really write pixels that read_back_buffer can return.
headless::options raster() {
  headless::options opts;
  opts.no_raster = false;
  return opts;
}

class DrawHelpers : public ::testing::Test {
 protected:
  // Each test draws onto a cleared back buffer with the camera at the origin. TearDown puts the
  // shared camera globals back so that later tests start from zero.
  void SetUp() override {
    ASSERT_TRUE(kit.started());
    set_draw_target(draw_target_back);
    clear_draw_target();
    camera_x = 0;
    camera_y = 0;
  }
  void TearDown() override {
    camera_x = 0;
    camera_y = 0;
  }

  // An image of the given size, its left half in one colour, right half in another.
  static kit_handle two_tone(int width, int height, uint32_t left, uint32_t right) {
    // The draw target is moved into the new image to paint its two halves, then moved back to the
    // back buffer. Without that last step, the next draw would land in the image. Each colour is
    // split into bytes by shifts, so 0xFF0000 becomes (255, 0, 0).
    const kit_handle image = make_empty_image(width, height, 1);
    set_draw_target(image);
    draw_box(0, 0, width / 2, height, make_colour(left >> 16, (left >> 8) & 255, left & 255), 1);
    draw_box(width / 2, 0, width, height,
             make_colour(right >> 16, (right >> 8) & 255, right & 255), 1);
    set_draw_target(draw_target_back);
    return image;
  }

  // Copies the whole back buffer on every call and indexes it row by row, 640 pixels wide. at()
  // throws if a coordinate falls outside the buffer.
  static uint32_t pixel(int x, int y) {
    const std::vector<uint32_t> back = headless::read_back_buffer();
    return back.at(static_cast<size_t>(y) * 640 + x) & 0xFFFFFF;
  }

  headless_game::scoped_workdir dir{false};
  headless_game::scoped_kit kit{raster()};
};

// With the camera at (100, 50), world point (150, 80) lands at screen (50, 30). Facing 1 draws red
// on the left. The values 0, 2 and -1 all mirror the image, putting blue on the left. Columns 49
// and 70 stay black, which bounds the 20-pixel width.
TEST_F(DrawHelpers, WorldImageAlphaMirrorsUnlessFacingIsOne) {
  const kit_handle image = two_tone(20, 10, red, blue);
  camera_x = 100;
  camera_y = 50;
  struct facing_case {
    int facing;
    uint32_t left_colour;
  };
  for (const facing_case c : {facing_case{1, red}, {0, blue}, {2, blue}, {-1, blue}}) {
    SCOPED_TRACE(c.facing);
    clear_draw_target();
    draw_world_image_alpha(150, 80, c.facing, image, 255);  // screen (50, 30)
    EXPECT_EQ(pixel(51, 32), c.left_colour);
    EXPECT_EQ(pixel(68, 32), c.left_colour == red ? blue : red);
    EXPECT_EQ(pixel(49, 32), black);
    EXPECT_EQ(pixel(70, 32), black);
  }
}

// Before each helper, the blend mode is set to blend_alpha 99. Each helper must leave the kit at
// blend_opaque afterwards, so a later plain draw is not blended by accident.
TEST_F(DrawHelpers, EveryAlphaHelperLeavesTheKitOpaque) {
  const kit_handle image = two_tone(20, 20, red, blue);
  const kit_handle digits[10] = {image, image, image, image, image,
                                 image, image, image, image, image};
  const std::vector<std::pair<const char*, std::function<void()>>> helpers = {
      {"draw_image_alpha", [&] { draw_image_alpha(0, 0, 1, image, 100); }},
      {"draw_world_image_alpha", [&] { draw_world_image_alpha(0, 0, 0, image, 100); }},
      {"draw_image_rotated_alpha", [&] { draw_image_rotated_alpha(50, 50, 1.0, 0.5, image, 100); }},
      {"draw_image_rotated_mirror_alpha",
       [&] { draw_image_rotated_mirror_alpha(50, 50, 1.0, 0.5, image, 100, 1); }},
      {"draw_world_image_rotated_alpha",
       [&] { draw_world_image_rotated_alpha(50, 50, 2.0, 0.0, image, 100); }},
      {"draw_world_image_rotated_mirror_alpha",
       [&] { draw_world_image_rotated_mirror_alpha(50, 50, 2.0, 0.0, image, 100, 0); }},
      {"draw_world_image_rotated_about",
       [&] { draw_world_image_rotated_about(50, 50, 5, 5, 1.0, 1.0, image, 100, 1); }},
      {"draw_image_stretched_alpha",
       [&] { draw_image_stretched_alpha(0, 0, 40, 40, image, 1, 100); }},
      {"draw_world_image_stretched_alpha",
       [&] { draw_world_image_stretched_alpha(0, 0, 40, 40, image, 0, 100); }},
      {"draw_world_image_quad_alpha",
       [&] { draw_world_image_quad_alpha(0, 0, 40, 0, 40, 40, 0, 40, image, 1, 100); }},
      {"draw_image_part_alpha",
       [&] { draw_image_part_alpha(0, 0, 5, 5, 10, 10, image, 1, 1, 100); }},
      {"draw_number", [&] { draw_number(0, 0, 20, digits, 42, 100); }},
      {"draw_world_number", [&] { draw_world_number(0, 0, 20, digits, 7, 100); }},
      {"draw_panel", [&] { draw_panel(10, 10, 50, 50, make_colour(0, 0, 255), 100); }},
      {"draw_panel_rect", [&] { draw_panel_rect(10, 10, 60, 60, make_colour(0, 0, 255), 100); }},
  };
  for (const auto& [name, draw] : helpers) {
    SCOPED_TRACE(name);
    set_blend_mode(blend_alpha, 99);
    draw();
    EXPECT_EQ(platform_internal::kit().blend_mode, blend_opaque);
  }
}

// White drawn at opacity 128 over black gives a red channel near 128, with 2 allowed for rounding.
// The plain draw_image after it comes out fully white.
TEST_F(DrawHelpers, AlphaHelperBlendsItsOneDraw) {
  const kit_handle image = two_tone(20, 20, white, white);
  draw_image_alpha(10, 10, 1, image, 128);
  const uint32_t p = pixel(15, 15);
  EXPECT_NEAR(static_cast<int>(p >> 16), 128, 2);
  draw_image(40, 10, image, 1);  // the next plain draw is opaque again
  EXPECT_EQ(pixel(45, 15), white);
}

// With spacing 10 at x 100, the number 105 puts 1 at 100, 0 at 110 and 5 at 120, and nothing at
// 130. The value 0 still draws one digit. With the camera at (50, 20), the nine 9s start at (100,
// 300) and reach x 189, so x 192 stays black.
TEST_F(DrawHelpers, NumbersAreDrawnDigitByDigit) {
  std::array<kit_handle, 10> digits{};
  std::array<uint32_t, 10> colours{};
  for (int i = 0; i < 10; ++i) {
    // Red is 40 + 20i, green is 200 - 10i and blue is 7i. Each stays below 256 for i from 0 to 9,
    // so every digit has its own colour.
    colours[i] = static_cast<uint32_t>((20 * i + 40) << 16 | (200 - 10 * i) << 8 | 7 * i);
    digits[i] = two_tone(6, 6, colours[i], colours[i]);
  }
  draw_number(100, 100, 10, digits.data(), 105, 255);
  EXPECT_EQ(pixel(102, 102), colours[1]);
  EXPECT_EQ(pixel(112, 102), colours[0]);
  EXPECT_EQ(pixel(122, 102), colours[5]);
  EXPECT_EQ(pixel(132, 102), black);

  draw_number(100, 200, 10, digits.data(), 0, 255);
  EXPECT_EQ(pixel(102, 202), colours[0]);
  EXPECT_EQ(pixel(112, 202), black);

  camera_x = 50;
  camera_y = 20;
  draw_world_number(150, 320, 10, digits.data(), 999999999, 255);  // nine digits at (100, 300)
  EXPECT_EQ(pixel(102, 302), colours[9]);
  EXPECT_EQ(pixel(182, 302), colours[9]);
  EXPECT_EQ(pixel(192, 302), black);
}

// The screen x is (x - camera) / divisor, using integer division. For example, (1700 - 1600) / 16
// = 6, and (0 - 10) / 4 = -2.
TEST_F(DrawHelpers, ParallaxDividesTheCameraRelativePosition) {
  const kit_handle image = two_tone(10, 10, red, red);
  struct parallax_case {
    int x;
    int camera;
    int divisor;
    int left_edge;  // first red column on screen
  };
  const parallax_case cases[] = {
      {1700, 1600, 16, 6},
      {3200, 1600, 16, 100},
      {300, 100, 1, 200},   // divisor 1: as draw_world_image
      {0, 10, 4, -2},       // -10 / 4 truncates toward zero
  };
  for (const parallax_case& c : cases) {
    SCOPED_TRACE(c.x);
    clear_draw_target();
    camera_x = c.camera;
    draw_parallax_image(c.x, 0, image, 1, c.divisor);
    const int right_edge = c.left_edge + 9;
    // Only an edge with a column on its right inside the 640-wide row is checked, so right_edge +
    // 1 never indexes past the row.
    if (right_edge >= 0 && right_edge < 639) {
      EXPECT_EQ(pixel(right_edge, 5), red);
      EXPECT_EQ(pixel(right_edge + 1, 5), black);
    }
    // A left edge at or before 0 has no column before it to check.
    if (c.left_edge > 0) {
      EXPECT_EQ(pixel(c.left_edge - 1, 5), black);
    }
  }
  // Plain draw_world_image puts x 300 with the camera at 100 at column 200, the same place as
  // divisor 1.
  clear_draw_target();
  camera_x = 100;
  draw_world_image(300, 0, image, 1);
  EXPECT_EQ(pixel(200, 5), red);
  EXPECT_EQ(pixel(199, 5), black);
}

// The image's right edge lands at x + box - 1, and the image is mirrored. A box of 20 with image
// width 20 spans 100 to 119. In the second call the camera shifts x to 200 and the box is 10, so
// the 20-wide image spans 190 to 209.
TEST_F(DrawHelpers, MirroredRightAlignsTheImageToTheBoxRightEdge) {
  const kit_handle image = two_tone(20, 10, red, blue);
  draw_image_mirrored_right(100, 0, image, 20);  // fits: drawn at x
  EXPECT_EQ(pixel(100, 5), blue);
  EXPECT_EQ(pixel(119, 5), red);
  EXPECT_EQ(pixel(99, 5), black);
  camera_x = 10;
  draw_world_image_mirrored_right(210, 100, image, 10);  // wider: extends left of x
  EXPECT_EQ(pixel(190, 105), blue);
  EXPECT_EQ(pixel(209, 105), red);
  EXPECT_EQ(pixel(210, 105), black);
}

// The horizontal fill is width × value / maximum: 100 × 30 / 60 = 50, so the bar runs from x 10 to
// 59. For the vertical gauge, the fifth argument is the empty part: 50 × 20 / 50 = 20, so the fill
// starts at y 120.
TEST_F(DrawHelpers, GaugesFillByIntegerShares) {
  const uint32_t yellow = make_colour(255, 255, 0);
  draw_gauge_horizontal(10, 10, 100, 5, 30, 60, yellow);  // to x 60
  EXPECT_EQ(pixel(59, 12), 0xFFFF00u);
  EXPECT_EQ(pixel(60, 12), black);
  draw_gauge_horizontal(10, 20, 100, 5, 60, 60, yellow);  // full
  EXPECT_EQ(pixel(109, 22), 0xFFFF00u);
  EXPECT_EQ(pixel(110, 22), black);
  draw_gauge_vertical(200, 100, 10, 50, 20, 50, yellow);  // from y 120
  EXPECT_EQ(pixel(205, 119), black);
  EXPECT_EQ(pixel(205, 120), 0xFFFF00u);
  EXPECT_EQ(pixel(205, 149), 0xFFFF00u);
  draw_gauge_vertical(300, 100, 10, 50, 0, 50, yellow);  // full height
  EXPECT_EQ(pixel(305, 100), 0xFFFF00u);

  struct nothing_case {
    const char* name;
    std::function<void()> draw;
  };
  // Each of these inputs must make no draw call at all, as counted by headless::draw_calls.
  const nothing_case nothing[] = {
      {"horizontal value 0", [&] { draw_gauge_horizontal(0, 0, 100, 5, 0, 60, yellow); }},
      {"horizontal value below 0", [&] { draw_gauge_horizontal(0, 0, 100, 5, -3, 60, yellow); }},
      {"horizontal maximum 0", [&] { draw_gauge_horizontal(0, 0, 100, 5, 10, 0, yellow); }},
      {"vertical empty equals maximum", [&] { draw_gauge_vertical(0, 0, 10, 50, 50, 50, yellow); }},
      {"vertical maximum 0", [&] { draw_gauge_vertical(0, 0, 10, 50, -1, 0, yellow); }},
  };
  for (const nothing_case& c : nothing) {
    SCOPED_TRACE(c.name);
    const int64_t before = headless::draw_calls();
    c.draw();
    EXPECT_EQ(headless::draw_calls(), before);
  }
}

// draw_panel puts its two white frame columns at 98 and 99, outside x, and fills from 100.
// draw_panel_rect takes corners, so its frame sits at 300 and 301, inside, and the fill starts at
// 302.
TEST_F(DrawHelpers, PanelFillsInsideTwoWhiteFrames) {
  draw_panel(100, 100, 50, 40, make_colour(255, 0, 0), 255);
  EXPECT_EQ(pixel(98, 120), white);
  EXPECT_EQ(pixel(99, 120), white);
  EXPECT_EQ(pixel(100, 120), red);
  EXPECT_EQ(pixel(147, 120), red);
  EXPECT_EQ(pixel(97, 120), black);

  draw_panel_rect(300, 100, 360, 150, make_colour(255, 0, 0), 255);
  EXPECT_EQ(pixel(300, 120), white);
  EXPECT_EQ(pixel(301, 120), white);
  EXPECT_EQ(pixel(302, 120), red);
  EXPECT_EQ(pixel(357, 120), red);
}

// The fade takes exactly 30 flips and leaves every brightness channel back at 255.
TEST_F(DrawHelpers, FadeOutTakesThirtyFlipsAndRestoresTheBrightness) {
  const int before = headless::flips();
  fade_out_screen();
  EXPECT_EQ(headless::flips() - before, 30);
  EXPECT_EQ(platform_internal::kit().bright_r, 255);
  EXPECT_EQ(platform_internal::kit().bright_g, 255);
  EXPECT_EQ(platform_internal::kit().bright_b, 255);
}

// All four font handles must be positive, and the two checked pairs must differ.
TEST_F(DrawHelpers, CreateFontsMakesFourFonts) {
  create_fonts();
  const std::array<kit_handle, 4> fonts{font29, font20, font13, font10};
  for (const kit_handle font : fonts) EXPECT_GT(font, 0);
  EXPECT_NE(font29, font20);
  EXPECT_NE(font13, font10);
}

}  // namespace
