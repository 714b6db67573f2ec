// The software renderer's own textured copies: where they replace SDL's
// stretch and modulation they give SDL's bytes; turned and mirrored copies
// land where the geometry says, in the draw's tint and opacity; pixels
// held for them go back before any other draw.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ostream>

#include "tests/platform/headless_kit.h"

namespace {

using test_kit::HeadlessKit;

// Pixels that differ in every channel from pixel to pixel, with every
// alpha from clear to opaque, so a wrong texel or blend shows.
std::vector<uint32_t> busy_pixels(int width, int height) {
  std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const auto i = static_cast<uint32_t>(y * width + x);
      const uint32_t alpha = (i * 37u) % 256u;
      pixels[static_cast<size_t>(i)] = alpha << 24 | ((i * 53u + 7u) % 256u) << 16 |
                                       ((i * 91u + 3u) % 256u) << 8 | ((i * 17u + 11u) % 256u);
    }
  }
  return pixels;
}

class FastPaths : public HeadlessKit {
 protected:
  void SetUp() override {
    HeadlessKit::SetUp();
    busy = load_image_file(write_picture("busy.png", busy_pixels(24, 16), 24, 16).c_str());
    backdrop = load_image_file(write_picture("back.png", busy_pixels(64, 48), 64, 48).c_str());
    ASSERT_GT(busy, 0);
    ASSERT_GT(backdrop, 0);
  }
  void TearDown() override {
    platform_internal::set_soft_copies(true);
    HeadlessKit::TearDown();
  }

  // The frame a scene gives with SDL's own copies and with ours.
  template <typename Scene>
  std::pair<std::vector<uint32_t>, std::vector<uint32_t>> both_ways(Scene scene) {
    std::pair<std::vector<uint32_t>, std::vector<uint32_t>> frames;
    for (bool soft : {false, true}) {
      platform_internal::set_soft_copies(soft);
      set_blend_mode(blend_opaque, 0);
      set_draw_brightness(255, 255, 255);
      clear_draw_target();
      // A busy ground, stretched over the whole frame, so blends show.
      platform_internal::set_soft_copies(false);
      draw_image_stretched(0, 0, 640, 480, backdrop, 0);
      platform_internal::set_soft_copies(soft);
      scene();
      set_blend_mode(blend_opaque, 0);
      set_draw_brightness(255, 255, 255);
      (soft ? frames.second : frames.first) = frame();
    }
    return frames;
  }

  kit_handle busy = -1;
  kit_handle backdrop = -1;
};

struct difference {
  int pixels = 0;   // pixels that differ at all
  int largest = 0;  // the largest difference of one channel
  int unmatched = 0;  // pixels found nowhere within one pixel in the other frame
};

bool near_match(const std::vector<uint32_t>& other, size_t i, uint32_t value) {
  const int x = static_cast<int>(i % 640), y = static_cast<int>(i / 640);
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      const int nx = x + dx, ny = y + dy;
      if (nx < 0 || ny < 0 || nx >= 640 || ny >= 480) continue;
      if (other[static_cast<size_t>(ny) * 640 + nx] == value) return true;
    }
  }
  return false;
}

difference compare(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
  difference d;
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
    if (a[i] == b[i]) continue;
    ++d.pixels;
    if (!near_match(a, i, b[i])) ++d.unmatched;
    for (int shift = 0; shift < 32; shift += 8) {
      d.largest = std::max(d.largest, std::abs(static_cast<int>((a[i] >> shift) & 0xFF) -
                                               static_cast<int>((b[i] >> shift) & 0xFF)));
    }
  }
  return d;
}

// A draw's blend, tint and transparency.
struct look {
  int blend;
  int opacity;
  int r, g, b;
  int transparent;

  void apply() const {
    set_blend_mode(blend, opacity);
    set_draw_brightness(r, g, b);
  }
};

std::ostream& operator<<(std::ostream& out, const look& l) {
  return out << "opacity " << l.opacity << " tint " << l.r << "," << l.g << "," << l.b
             << " transparent " << l.transparent;
}

// Upright copies that SDL stretches or modulates in its general blitter:
// ours give the same bytes, inside the frame and cut at its edges.
TEST_F(FastPaths, StretchedAndModulatedCopiesGiveSdlsBytes) {
  const std::array<look, 6> looks{{{blend_opaque, 0, 255, 255, 255, 1},
                                   {blend_opaque, 0, 200, 120, 40, 1},
                                   {blend_opaque, 0, 90, 160, 250, 0},
                                   {blend_alpha, 128, 255, 255, 255, 1},
                                   {blend_alpha, 7, 250, 60, 130, 1},
                                   {blend_alpha, 200, 30, 255, 90, 0}}};
  for (const look& l : looks) {
    SCOPED_TRACE(testing::Message() << l);
    const auto [sdl, ours] = both_ways([&] {
      l.apply();
      draw_image(100, 50, busy, l.transparent);                        // plain, tinted
      draw_image_stretched(200, 60, 277, 101, busy, l.transparent);     // stretched inside
      draw_image_stretched(-30, 400, 90, 530, busy, l.transparent);     // stretched, cut
      draw_image_stretched(600, -20, 700, 30, busy, l.transparent);     // cut at two edges
      draw_image_part(300, 300, 3, 2, 15, 11, busy, l.transparent);     // a part, tinted
    });
    const difference d = compare(sdl, ours);
    EXPECT_EQ(d.pixels, 0) << "largest channel difference " << d.largest;
  }
}

// Mirrored copies, flipped and not turned: ours give SDL's bytes, which
// stretches a copy before it mirrors it and blends an unmodulated one in
// its plain per-pixel blitter, at whole and uneven scales, cut at the
// frame's edges, in every blend and tint.
TEST_F(FastPaths, MirroredCopiesGiveSdlsBytes) {
  const std::array<look, 7> looks{{{blend_opaque, 0, 255, 255, 255, 1},
                                   {blend_opaque, 0, 255, 255, 255, 0},
                                   {blend_opaque, 0, 200, 120, 40, 1},
                                   {blend_opaque, 0, 90, 160, 250, 0},
                                   {blend_alpha, 255, 255, 255, 255, 1},
                                   {blend_alpha, 128, 255, 255, 255, 1},
                                   {blend_alpha, 200, 30, 255, 90, 0}}};
  for (const look& l : looks) {
    SCOPED_TRACE(testing::Message() << l);
    const auto [sdl, ours] = both_ways([&] {
      l.apply();
      draw_image_mirrored(100, 50, busy, l.transparent);
      for (const double scale : {1.5, 0.69, 0.5, 2.0, 3.3}) {
        draw_image_rotated(static_cast<int>(200 * scale), 150, scale, 0.0, busy, l.transparent, 1);
      }
      draw_image_stretched(377, 200, 300, 301, busy, l.transparent);   // left and right swapped
      draw_image_stretched(400, 397, 437, 300, busy, l.transparent);   // upside down
      draw_image_stretched(577, 460, 500, 401, busy, l.transparent);   // both
      draw_image_stretched(20, 540, -35, 380, busy, l.transparent);    // both, cut
      draw_image_rotated(630, 20, 2.5, 0.0, busy, l.transparent, 1);   // cut at two edges
      draw_image_part(60, 300, 3, 2, 15, 11, busy, l.transparent, 1);  // a part
    });
    const difference d = compare(sdl, ours);
    EXPECT_EQ(d.pixels, 0) << "largest channel difference " << d.largest;
  }
}

// Textured quads drawn as two triangles, as SDL rasterises them: ours give
// the same bytes for slanted, mirrored and uneven shapes, cut at the
// frame's edges, in every blend and tint; upright rectangles as SDL's
// copies; the shapes SDL takes for rectangles in its own way are left to it.
TEST_F(FastPaths, QuadsGiveSdlsBytes) {
  const std::array<look, 4> looks{{{blend_opaque, 0, 255, 255, 255, 1},
                                   {blend_alpha, 62, 255, 255, 255, 1},
                                   {blend_alpha, 200, 30, 255, 90, 0},
                                   {blend_opaque, 0, 90, 160, 250, 0}}};
  using corners = std::array<int, 8>;
  const std::array<corners, 11> shapes{{
      {100, 300, 170, 200, 200, 230, 130, 330},    // a parallelogram leaning right
      {600, 100, 520, 20, 500, 60, 580, 140},      // mirrored, turned
      {-40, 420, 60, 380, 90, 520, 10, 560},       // cut at the left and bottom
      {300, 100, 300, 40, 420, 10, 420, 70},       // two upright sides
      {250, 250, 400, 260, 330, 470, 240, 300},    // uneven, no two sides alike
      {20, 20, 120, 20, 120, 90, 20, 90},          // rectangles: copies, stretched,
      {580, -30, 700, -30, 700, 40, 580, 40},      // cut at two edges,
      {225, 222, 89, 222, 89, 388, 225, 388},      // mirrored,
      {30, 470, 90, 470, 90, 400, 30, 400},        // upside down,
      {660, 300, 600, 300, 600, 200, 660, 200},    // both, and cut at the edge
      {450, 300, 560, 300, 560, 400, 470, 420},    // two sides along the axes
  }};
  for (const look& l : looks) {
    SCOPED_TRACE(testing::Message() << l);
    const auto [sdl, ours] = both_ways([&] {
      l.apply();
      for (const corners& c : shapes) {
        draw_image_quad(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], busy, l.transparent);
      }
    });
    const difference d = compare(sdl, ours);
    EXPECT_EQ(d.pixels, 0) << "largest channel difference " << d.largest;
  }
}

// Turned copies differ from SDL's rotation only by where a pixel centre
// falls: a differing pixel nearly always shows what SDL shows next to it.
TEST_F(FastPaths, TurnedCopiesStayCloseToSdls) {
  for (double angle : {0.3, 1.2, 2.9, 4.4}) {
    SCOPED_TRACE(angle);
    const auto [sdl, ours] = both_ways([&] {
      set_blend_mode(blend_alpha, 160);
      draw_image_rotated(320, 240, 3.0, angle, busy, 1, 0);
      set_blend_mode(blend_opaque, 0);
      set_draw_brightness(120, 255, 180);
      draw_image_rotated(100, 100, 2.0, -angle, busy, 1, 1);
      draw_image_rotated_about(500, 380, 3, 12, 2.5, angle, busy, 0, 0);
    });
    const difference d = compare(sdl, ours);
    // The three copies cover some 7,400 pixels. SDL stretches first and
    // then turns the stretched copy, so texel borders and edges fall up to
    // a pixel apart: about 3,100 differ, under 200 match no pixel within
    // one of them in SDL's frame (a wrong angle, pivot or mirror leaves
    // thousands unmatched).
    EXPECT_LT(d.pixels, 3500);
    EXPECT_LT(d.unmatched, 300);
  }
}

// An unmodulated turned copy ends in SDL's plain per-pixel blitter, as a
// mirrored one does: where ours and SDL's put the same texel the bytes are
// the same, so next to no pixel differs by a level or two (with the exact
// blend of modulated copies some 7,000 of these pixels would).
TEST_F(FastPaths, UnmodulatedTurnedCopiesBlendAsSdls) {
  const auto [sdl, ours] = both_ways([&] {
    for (double angle : {0.3, 1.2, 2.9}) {
      draw_image_rotated(static_cast<int>(100 + angle * 150), 240, 3.0, angle, busy, 1, 0);
    }
  });
  int slight = 0;
  for (size_t i = 0; i < sdl.size(); ++i) {
    int largest = 0;
    for (int shift = 0; shift < 32; shift += 8) {
      largest = std::max(largest, std::abs(static_cast<int>((sdl[i] >> shift) & 0xFF) -
                                           static_cast<int>((ours[i] >> shift) & 0xFF)));
    }
    if (largest > 0 && largest <= 2) ++slight;
  }
  EXPECT_LT(slight, 100);
}

// An opaque 4x2 picture of four colours, 10x10 pixels each once scaled,
// turned a quarter clockwise about its top-left corner.
class TurnedBlocks : public HeadlessKit {
 protected:
  void SetUp() override {
    HeadlessKit::SetUp();
    const std::vector<uint32_t> pixels{0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFF00u,
                                       0xFF00FFFFu, 0xFFFF00FFu, 0xFF808080u, 0xFFFFFFFFu};
    quad = load_image_file(write_picture("quad.png", pixels, 4, 2).c_str());
    ASSERT_GT(quad, 0);
    clear_draw_target();
  }

  kit_handle quad = -1;
};

TEST_F(TurnedBlocks, AQuarterTurnAboutAPivotPutsEveryCellWhereItBelongs) {
  // Pivot (0, 0) at (200, 100): the picture's x axis turns to point down,
  // its y axis to point left. Cell (cx, cy) covers x 190-10cy..200-10cy,
  // y 100+10cx..110+10cx.
  draw_image_rotated_about(200, 100, 0, 0, 10.0, 1.57079632675, quad, 1, 0);
  const auto f = frame();
  const std::array<uint32_t, 8> cells{0xFF0000u, 0x00FF00u, 0x0000FFu, 0xFFFF00u,
                                      0x00FFFFu, 0xFF00FFu, 0x808080u, 0xFFFFFFu};
  for (int cy = 0; cy < 2; ++cy) {
    for (int cx = 0; cx < 4; ++cx) {
      SCOPED_TRACE(testing::Message() << "cell " << cx << "," << cy);
      EXPECT_EQ(test_kit::rgb(f, 195 - 10 * cy, 105 + 10 * cx), cells[cy * 4 + cx]);
    }
  }
  EXPECT_EQ(test_kit::rgb(f, 205, 105), 0u) << "nothing right of the pivot";
  EXPECT_EQ(test_kit::rgb(f, 195, 95), 0u) << "nothing above the pivot";
}

TEST_F(TurnedBlocks, AMirroredTurnSwapsTheColumnsAndAHalfTurnAboutTheCentreRevertsBoth) {
  // Mirrored, a quarter turn about the centre of 40x20 placed at (300, 200):
  // the top row (mirrored: yellow, blue, green, red) runs down on the right.
  draw_image_rotated(320, 210, 10.0, 1.57079632675, quad, 1, 1);
  // Half a turn, unmirrored, centred on (100, 300): the last cell top-left.
  draw_image_rotated(100, 300, 10.0, 3.1415926535, quad, 1, 0);
  const auto f = frame();
  // After a quarter turn the 40x20 box stands 20x40 about (320, 210):
  // x 310..330, y 190..230; the top row lies at x 320..330.
  EXPECT_EQ(test_kit::rgb(f, 325, 195), 0xFFFF00u);
  EXPECT_EQ(test_kit::rgb(f, 325, 225), 0xFF0000u);
  EXPECT_EQ(test_kit::rgb(f, 315, 195), 0xFFFFFFu);
  EXPECT_EQ(test_kit::rgb(f, 315, 225), 0x00FFFFu);
  EXPECT_EQ(test_kit::rgb(f, 85, 295), 0xFFFFFFu);
  EXPECT_EQ(test_kit::rgb(f, 115, 305), 0xFF0000u);
  EXPECT_EQ(test_kit::rgb(f, 115, 295), 0x00FFFFu);
}

// Turns by whole quarters leave a step of next to nothing along a row
// (the sine or cosine of the angle is some 1e-16): the copy still covers
// its 40x20 box exactly, and no row beyond it.
TEST_F(TurnedBlocks, WholeQuarterTurnsCoverTheirBoxAndNoMore) {
  const double pi = 3.141592653589793;
  for (double angle : {pi / 2, pi, 3 * pi / 2, -pi}) {
    SCOPED_TRACE(angle);
    clear_draw_target();
    draw_image_rotated(320, 240, 10.0, angle, quad, 1, 0);
    const auto f = frame();
    const auto lit = std::count_if(f.begin(), f.end(), [](uint32_t p) { return (p & 0xFFFFFF) != 0; });
    EXPECT_EQ(lit, 800);
  }
}

TEST_F(TurnedBlocks, ATurnedCopyTakesTheTintAndOpacityOfItsDraw) {
  draw_box(0, 0, 640, 480, make_colour(0, 0, 200), 1);
  set_draw_brightness(128, 255, 64);
  set_blend_mode(blend_alpha, 102);  // 40%
  draw_image_rotated(100, 100, 10.0, 0.5, quad, 1, 0);
  set_blend_mode(blend_opaque, 0);
  set_draw_brightness(255, 255, 255);
  const auto f = frame();
  // The white cell's middle, (15, 5) from the centre turned by 0.5, lands
  // on (110, 111): (255*128/255, 255, 255*64/255) at 102, premultiplied,
  // over (0, 0, 200) kept at 153/255.
  const uint32_t centre = test_kit::rgb(f, 110, 111);
  EXPECT_EQ(test_kit::red(centre), 128 * 102 / 255);
  EXPECT_EQ(test_kit::green(centre), 102);
  EXPECT_EQ(test_kit::blue(centre), 64 * 102 / 255 + 153 * 200 / 255);
  EXPECT_EQ(test_kit::rgb(f, 10, 10), 200u) << "the ground away from the copy";
}

// Pixels held for our copies go back before the next SDL draw, so draws
// keep their order: a box over a turned copy hides it, a copy over the
// box shows; and a copy into an image shows when the image is drawn.
TEST_F(TurnedBlocks, HeldPixelsGoBackBeforeOtherDrawsAndIntoImages) {
  draw_image_rotated(100, 100, 10.0, 0.7, quad, 1, 0);
  draw_box(90, 90, 110, 110, make_colour(10, 20, 30), 1);
  draw_image_rotated(300, 100, 10.0, 0.7, quad, 1, 0);
  const kit_handle canvas = make_empty_image(64, 64);
  ASSERT_GT(canvas, 0);
  set_draw_target(canvas);
  draw_image_rotated(32, 32, 5.0, 3.1415926535, quad, 1, 0);
  set_draw_target(draw_target_back);
  draw_image(400, 300, canvas, 1);
  const auto f = frame();
  EXPECT_EQ(test_kit::rgb(f, 100, 100), 0x0A141Eu);
  EXPECT_NE(test_kit::rgb(f, 300, 100), 0u);
  EXPECT_EQ(test_kit::rgb(f, 150, 100), 0u);
  // Half a turn of the 20x10 copy about (32, 32): the first cell (red)
  // lands bottom-right, x 37..42, y 32..37, at (437, 335) on the screen.
  EXPECT_EQ(test_kit::rgb(f, 439, 334), 0xFF0000u);
  EXPECT_EQ(test_kit::rgb(f, 400, 300), 0u);
}

// A copy wholly outside the view, or blended at opacity 0, is counted and
// leaves the frame as it was.
TEST_F(TurnedBlocks, CopiesThatLeaveNoMarkAreStillCounted) {
  draw_box(0, 0, 640, 480, make_colour(50, 60, 70), 1);
  const auto before = frame();
  const int64_t calls = headless::draw_calls();
  draw_image(700, 100, quad, 1);
  draw_image_rotated(-200, -200, 10.0, 0.4, quad, 1, 0);
  draw_image_stretched(0, 500, 100, 600, quad, 1);
  set_blend_mode(blend_alpha, 0);
  draw_image_rotated(320, 240, 10.0, 0.4, quad, 1, 0);
  draw_image(100, 100, quad, 0);
  set_blend_mode(blend_opaque, 0);
  EXPECT_EQ(headless::draw_calls() - calls, 5);
  EXPECT_EQ(frame(), before);
}

}  // namespace
