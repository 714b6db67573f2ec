// Where each draw form puts its pixels, on the 8x4 block picture, in the
// software renderer and, where one starts, the accelerated renderer (whose
// draws are gathered into batches).
#include <cmath>

#include "platform/headless_kit.h"

namespace {

using test_kit::block_colour;
using test_kit::rgb;

constexpr double half_turn = 3.14159265358979323846;

class PlatformDraw : public test_kit::BlockKit {
 protected:

  // Each probe: a screen pixel and the block that must show there (-1: black).
  struct probe {
    int x, y, bx, by;
  };
  void expect_probes(const std::vector<probe>& probes) {
    const auto pixels = frame();
    for (const probe& p : probes) {
      const uint32_t want = p.bx < 0 ? 0u : block_colour(p.bx, p.by);
      EXPECT_EQ(rgb(pixels, p.x, p.y), want) << "at (" << p.x << ", " << p.y << ")";
    }
  }
};

TEST_P(PlatformDraw, PlainAndMirroredByTheTopLeftCorner) {
  draw_image(10, 10, blocks, 1);
  draw_image_mirrored(30, 10, blocks, 1);
  expect_probes({{10, 10, 0, 0}, {17, 10, 3, 0}, {10, 13, 0, 1}, {17, 13, 3, 1},
                 {18, 10, -1, 0}, {10, 14, -1, 0},
                 {30, 10, 3, 0}, {37, 10, 0, 0}, {32, 12, 2, 1}});
}

TEST_P(PlatformDraw, StretchedAndReversedRectanglesMirror) {
  draw_image_stretched(10, 10, 26, 18, blocks, 1);   // twice the size
  draw_image_stretched(56, 30, 40, 38, blocks, 1);   // x reversed: mirrored
  draw_image_stretched(10, 58, 26, 50, blocks, 1);   // y reversed: upside down
  expect_probes({{10, 10, 0, 0}, {25, 17, 3, 1}, {14, 10, 1, 0}, {26, 10, -1, 0},
                 {40, 30, 3, 0}, {55, 30, 0, 0},
                 {10, 50, 0, 1}, {10, 57, 0, 0}});
}

TEST_P(PlatformDraw, PartWithAndWithoutMirror) {
  // Source (2, 0) 4x4: blocks 1 and 2 of both rows.
  draw_image_part(10, 10, 2, 0, 4, 4, blocks, 1, 0);
  draw_image_part(30, 10, 2, 0, 4, 4, blocks, 1, 1);
  // A part reaching past the picture is cut at its edge.
  draw_image_part(50, 10, 6, 0, 6, 2, blocks, 1, 0);
  expect_probes({{10, 10, 1, 0}, {13, 10, 2, 0}, {14, 10, -1, 0}, {10, 12, 1, 1},
                 {30, 10, 2, 0}, {33, 10, 1, 0},
                 {50, 10, 3, 0}, {51, 11, 3, 0}, {52, 10, -1, 0}, {50, 12, -1, 0}});
}

TEST_P(PlatformDraw, QuadByCornersClockwiseFromTheTopLeft) {
  draw_image_quad(10, 10, 26, 10, 26, 18, 10, 18, blocks, 1);
  // Left and right corners exchanged: the mirror image.
  draw_image_quad(56, 30, 40, 30, 40, 38, 56, 38, blocks, 1);
  expect_probes({{11, 11, 0, 0}, {24, 11, 3, 0}, {11, 16, 0, 1}, {24, 16, 3, 1},
                 {41, 31, 3, 0}, {54, 31, 0, 0}});
}

TEST_P(PlatformDraw, RotatedAboutTheCentreTurnsClockwise) {
  // Scale 2 makes a 16x8 picture centred on (100, 100); a quarter turn
  // clockwise stands it 8 wide and 16 high, its top row on the right.
  draw_image_rotated(100, 100, 2.0, half_turn / 2, blocks, 1);
  draw_image_rotated(200, 100, 2.0, 0.0, blocks, 1, 1);  // mirrored only
  expect_probes({{102, 93, 0, 0}, {98, 93, 0, 1}, {102, 106, 3, 0}, {97, 106, 3, 1},
                 {105, 100, -1, 0}, {100, 109, -1, 0},
                 {193, 97, 3, 0}, {206, 97, 0, 0}});
}

TEST_P(PlatformDraw, RotatedAboutAPivotLandsThePivotOnThePoint) {
  // Pivot (0, 0) at (100, 100), scale 2: the picture hangs right and down
  // from the point; a quarter turn swings it down and to the left.
  draw_image_rotated_about(100, 100, 0, 0, 2.0, 0.0, blocks, 1);
  draw_image_rotated_about(300, 100, 0, 0, 2.0, half_turn / 2, blocks, 1);
  // Mirrored, the pivot is a point of the picture as drawn: (8, 0) is the
  // right edge of the mirrored picture, where block 0 lies.
  draw_image_rotated_about(200, 200, 8, 0, 1.0, 0.0, blocks, 1, 1);
  expect_probes({{100, 100, 0, 0}, {115, 107, 3, 1}, {99, 100, -1, 0},
                 {298, 101, 0, 0}, {293, 101, 0, 1}, {298, 114, 3, 0},
                 {301, 101, -1, 0},
                 {192, 200, 3, 0}, {199, 200, 0, 0}});
}

TEST_P(PlatformDraw, BoxesLeaveTheRightAndBottomEdgesOut) {
  const uint32_t white = make_colour(255, 255, 255);
  draw_box(10, 10, 14, 13, white, 1);
  draw_box(20, 20, 25, 24, white, 0);
  const auto pixels = frame();
  struct cell {
    int x, y;
    bool lit;
  };
  for (const cell& c : std::vector<cell>{{10, 10, true}, {13, 12, true}, {14, 12, false},
                                         {13, 13, false}, {20, 20, true}, {24, 23, true},
                                         {24, 20, true}, {20, 23, true}, {25, 20, false},
                                         {20, 24, false}, {22, 22, false}}) {
    EXPECT_EQ(rgb(pixels, c.x, c.y), c.lit ? 0xFFFFFFu : 0u) << c.x << ", " << c.y;
  }
}

TEST_P(PlatformDraw, LinesAndCircles) {
  const uint32_t green = make_colour(0, 255, 0);
  draw_line(10, 40, 20, 40, green);
  draw_line(10, 60, 30, 60, green, 4);
  draw_circle(100, 100, 5, green, 1);
  draw_circle(200, 100, 5, green, 0);
  const auto pixels = frame();
  struct cell {
    int x, y;
    bool lit;
  };
  for (const cell& c : std::vector<cell>{
           {15, 40, true}, {15, 41, false}, {15, 39, false},
           {20, 58, true}, {20, 61, true}, {20, 63, false}, {20, 56, false},
           {100, 100, true}, {105, 100, true}, {100, 95, true}, {106, 100, false},
           {104, 104, false}, {103, 103, true},
           {205, 100, true}, {200, 95, true}, {200, 100, false}, {203, 100, false}}) {
    EXPECT_EQ(rgb(pixels, c.x, c.y), c.lit ? 0x00FF00u : 0u) << c.x << ", " << c.y;
  }
}

TEST_P(PlatformDraw, OpacityAndBrightnessHoldForLaterDraws) {
  const kit_handle white = load_flat("white.png", 0xFFFFFFFFu, 4, 4);
  set_blend_mode(blend_alpha, 128);
  draw_image(10, 10, white, 1);
  draw_box(20, 10, 24, 14, make_colour(255, 255, 255), 1);
  set_blend_mode(blend_opaque, 0);
  set_draw_brightness(128, 255, 0);
  draw_image(30, 10, white, 1);
  set_draw_brightness(400, -5, 255);  // clamped to 255, 0, 255
  draw_image(40, 10, white, 1);
  set_draw_brightness(255, 255, 255);
  set_blend_mode(blend_alpha, 999);  // clamped to 255: opaque
  draw_image(50, 10, white, 1);
  const auto pixels = frame();
  EXPECT_NEAR(test_kit::red(rgb(pixels, 11, 11)), 128, 1);
  EXPECT_NEAR(test_kit::red(rgb(pixels, 21, 11)), 128, 1);
  EXPECT_EQ(rgb(pixels, 31, 11), 0x80FF00u);
  EXPECT_EQ(rgb(pixels, 41, 11), 0xFF00FFu);
  EXPECT_EQ(rgb(pixels, 51, 11), 0xFFFFFFu);
}

TEST_P(PlatformDraw, TransparentZeroIgnoresThePicturesAlphaButKeepsOpacity) {
  // Left half clear red (alpha 0), right half solid blue.
  std::vector<uint32_t> pixels(4 * 2);
  for (int y = 0; y < 2; ++y) {
    pixels[y * 4 + 0] = pixels[y * 4 + 1] = 0x00FF0000u;
    pixels[y * 4 + 2] = pixels[y * 4 + 3] = 0xFF0000FFu;
  }
  const kit_handle half = load_image_file(write_picture("half.png", pixels, 4, 2).c_str());
  draw_image(10, 10, half, 1);
  draw_image(20, 10, half, 0);
  set_blend_mode(blend_alpha, 128);
  draw_image(30, 10, half, 0);
  set_blend_mode(blend_opaque, 255);
  const auto shown = frame();
  EXPECT_EQ(rgb(shown, 10, 10), 0u);
  EXPECT_EQ(rgb(shown, 12, 10), 0x0000FFu);
  EXPECT_EQ(rgb(shown, 20, 10), 0xFF0000u);
  EXPECT_NEAR(test_kit::red(rgb(shown, 30, 10)), 128, 1);
  EXPECT_NEAR(test_kit::blue(rgb(shown, 32, 10)), 128, 1);
}

TEST_P(PlatformDraw, LaterDrawsCoverEarlierOnesWhateverTheirKind) {
  const kit_handle white = load_flat("white.png", 0xFFFFFFFFu, 4, 4);
  const kit_handle canvas = make_empty_image(8, 4);
  draw_image(10, 10, blocks, 1);
  draw_box(12, 10, 14, 14, make_colour(255, 0, 0), 1);  // over block 1
  draw_image(12, 12, white, 1);                          // over the box's foot
  set_draw_target(canvas);
  draw_image(0, 0, blocks, 1);
  set_draw_target(draw_target_back);
  draw_image_mirrored(40, 10, canvas, 1);
  const auto pixels = frame();
  EXPECT_EQ(rgb(pixels, 10, 10), block_colour(0, 0));
  EXPECT_EQ(rgb(pixels, 12, 10), 0xFF0000u);
  EXPECT_EQ(rgb(pixels, 13, 13), 0xFFFFFFu);
  EXPECT_EQ(rgb(pixels, 15, 13), 0xFFFFFFu);
  EXPECT_EQ(rgb(pixels, 40, 10), block_colour(3, 0));
  EXPECT_EQ(rgb(pixels, 47, 13), block_colour(0, 1));
}

TEST(PlatformPresent, FrameIsLetterboxedAtAWholeScaleWhereOneFits) {
  struct output_case {
    int out_w, out_h;
    SDL_Rect frame;
  };
  const output_case cases[] = {
      {640, 480, {0, 0, 640, 480}},
      {1920, 1080, {320, 60, 1280, 960}},   // 2.25 fits: 2
      {1280, 1024, {0, 32, 1280, 960}},
      {2560, 1440, {320, 0, 1920, 1440}},
      {1024, 600, {192, 60, 640, 480}},     // 1.25 fits: 1
      {600, 480, {0, 15, 600, 450}},        // smaller than the frame: shrunk
  };
  for (const output_case& c : cases) {
    const SDL_Rect got = platform_internal::letterbox(c.out_w, c.out_h);
    EXPECT_EQ((std::array{got.x, got.y, got.w, got.h}),
              (std::array{c.frame.x, c.frame.y, c.frame.w, c.frame.h}))
        << c.out_w << "x" << c.out_h;
  }
}

INSTANTIATE_TEST_SUITE_P(Renderers, PlatformDraw, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "Accelerated" : "Software";
                         });

}  // namespace
