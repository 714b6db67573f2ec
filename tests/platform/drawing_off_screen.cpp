// Pictures scaled far past the draw target, which only partly show, and
// one-pixel pictures stretched into translucent boxes, in both renderers.
#include <sys/resource.h>

#include "platform/headless_kit.h"

namespace {

using test_kit::block_colour;
using test_kit::rgb;

class PlatformOffScreen : public test_kit::BlockKit {};

long peak_memory_kib() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// The 8x4 block picture at 60 times its size (480x240, each 2x2 block
// 120x120), its centre at (100, 100): it begins at (-140, -20).
TEST_P(PlatformOffScreen, APictureScaledPastTheTargetShowsThePartOnIt) {
  draw_image_rotated(100, 100, 60.0, 0, blocks, 1);
  // The same again in the lower right, where it leaves by the other edges.
  draw_image_rotated(600, 460, 60.0, 0, blocks, 1);
  const struct {
    int x, y, bx, by;  // bx -1: nothing drawn there
  } probes[] = {
      {0, 0, 1, 0},       {99, 99, 1, 0},      {100, 99, 2, 0},    {100, 100, 2, 1},
      {339, 219, 3, 1},   {340, 100, -1, 0},   {100, 220, -1, 0},  {460, 340, 0, 0},
      {479, 459, 0, 0},   {480, 460, 1, 1},    {639, 479, 2, 1},
  };
  const auto pixels = frame();
  for (const auto& p : probes) {
    const uint32_t want = p.bx < 0 ? 0u : block_colour(p.bx, p.by);
    EXPECT_EQ(rgb(pixels, p.x, p.y), want) << "at (" << p.x << ", " << p.y << ")";
  }
}

TEST_P(PlatformOffScreen, IntoAnImageOnlyTheImagesRectangleIsDrawn) {
  // A 20x20 image drawn into with the blocks at 10 times (80x40, each block
  // 20x20) from (-30, -5): the image holds block (1, 0) to its x 10 and y 15.
  const kit_handle canvas = make_empty_image(20, 20);
  ASSERT_EQ(set_draw_target(canvas), 0);
  draw_image_stretched(-30, -5, 50, 35, blocks, 1);
  ASSERT_EQ(set_draw_target(draw_target_back), 0);
  draw_image(100, 100, canvas, 1);
  const auto pixels = frame();
  EXPECT_EQ(rgb(pixels, 100, 100), block_colour(1, 0));
  EXPECT_EQ(rgb(pixels, 109, 114), block_colour(1, 0));
  EXPECT_EQ(rgb(pixels, 110, 115), block_colour(2, 1));
  EXPECT_EQ(rgb(pixels, 119, 119), block_colour(2, 1));
  EXPECT_EQ(rgb(pixels, 120, 100), 0u);
  EXPECT_EQ(rgb(pixels, 100, 120), 0u);
}

TEST_P(PlatformOffScreen, AHugeScaledCopyTakesNoRoomForItsWholeSize) {
  const kit_handle wide = load_flat("wide.png", 0xFF4080C0u, 1000, 1000);
  const long before = peak_memory_kib();
  // 8000 x 8000 pixels: a quarter of a gigabyte, were it all made.
  draw_image_rotated(320, 240, 8.0, 0, wide, 1);
  const auto pixels = frame();
  EXPECT_LT(peak_memory_kib() - before, 64L * 1024);
  EXPECT_EQ(rgb(pixels, 0, 0), 0x4080C0u);
  EXPECT_EQ(rgb(pixels, 639, 479), 0x4080C0u);
}

// One-pixel pictures stretched over boxes, as the screen darkens and black
// closes in: blended as the copies blend.
TEST_P(PlatformOffScreen, StretchedDotsBlendLikeAnyCopy) {
  const kit_handle black = load_flat("black.png", 0xFF000000u, 1, 1);
  const kit_handle white = load_flat("white.png", 0xFFFFFFFFu, 1, 1);
  const kit_handle clear = load_flat("clear.png", 0x00FF0000u, 1, 1);
  draw_box(0, 0, 640, 480, make_colour(255, 255, 255), 1);
  set_blend_mode(blend_alpha, 128);
  draw_image_stretched(0, 0, 320, 480, black, 0);    // darkened to 127
  set_blend_mode(blend_opaque, 0);
  draw_image_stretched(-100, -100, 50, 50, black, 0);  // mostly off screen
  set_draw_brightness(128, 64, 255);
  draw_image_stretched(400, 0, 500, 100, white, 1);
  set_draw_brightness(255, 255, 255);
  draw_image_stretched(400, 200, 500, 300, clear, 1);  // its alpha 0 hides it
  draw_image_stretched(400, 300, 500, 400, clear, 0);  // transparent 0: red
  const auto pixels = frame();
  EXPECT_EQ(rgb(pixels, 100, 200), 0x7F7F7Fu);
  EXPECT_EQ(rgb(pixels, 49, 49), 0u);
  EXPECT_EQ(rgb(pixels, 50, 50), 0x7F7F7Fu);
  EXPECT_EQ(rgb(pixels, 320, 200), 0xFFFFFFu);
  EXPECT_EQ(rgb(pixels, 450, 50), 0x8040FFu);
  EXPECT_EQ(rgb(pixels, 450, 250), 0xFFFFFFu);
  EXPECT_EQ(rgb(pixels, 450, 350), 0xFF0000u);
}

INSTANTIATE_TEST_SUITE_P(Renderers, PlatformOffScreen, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "Accelerated" : "Software";
                         });

}  // namespace
