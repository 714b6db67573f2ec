// What the window shows: the 640x480 frame letterboxed into a full-screen
// desktop, and the frame alone again in a window.
#include "platform/headless_kit.h"

namespace {

using test_kit::rgb;

class PlatformShownWindow : public test_kit::HeadlessKit, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {}

  // The kit on the offscreen driver (desktop 1024x768) in the given mode.
  bool start_in_mode(int windowed) {
    ChangeWindowMode(windowed);
    headless::options opts;
    opts.offscreen_window = true;
    opts.accelerated = GetParam();
    return try_start(opts);
  }

  // A white frame with a coloured pixel in each corner, flipped.
  static void flip_marked_frame() {
    clear_draw_target();
    draw_box(0, 0, 640, 480, make_colour(255, 255, 255), 1);
    draw_box(0, 0, 1, 1, make_colour(255, 0, 0), 1);
    draw_box(639, 0, 640, 1, make_colour(0, 255, 0), 1);
    draw_box(0, 479, 1, 480, make_colour(0, 0, 255), 1);
    draw_box(639, 479, 640, 480, make_colour(255, 255, 0), 1);
    flip_screen();
  }

  struct shown {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
    uint32_t at(int x, int y) const {
      return pixels.at(static_cast<size_t>(y) * width + x) & 0xFFFFFFu;
    }
  };

  static shown window() {
    shown s;
    s.pixels = headless::read_window(s.width, s.height);
    return s;
  }

  // The frame's corners land at (x, y)-(x + 639, y + 479), black around it.
  static void expect_frame_at(const shown& s, int x, int y) {
    ASSERT_FALSE(s.pixels.empty());
    EXPECT_EQ(s.at(x, y), 0xFF0000u);
    EXPECT_EQ(s.at(x + 639, y), 0x00FF00u);
    EXPECT_EQ(s.at(x, y + 479), 0x0000FFu);
    EXPECT_EQ(s.at(x + 639, y + 479), 0xFFFF00u);
    EXPECT_EQ(s.at(x + 320, y + 240), 0xFFFFFFu);
    if (x > 0) {
      EXPECT_EQ(s.at(x - 1, y + 240), 0u);
      EXPECT_EQ(s.at(x + 640, y + 240), 0u);
    }
    if (y > 0) {
      EXPECT_EQ(s.at(x + 320, y - 1), 0u);
      EXPECT_EQ(s.at(x + 320, y + 480), 0u);
    }
  }
};

TEST_P(PlatformShownWindow, FullScreenIsLetterboxedAndAWindowShowsTheFrameAlone) {
  if (!start_in_mode(0)) GTEST_SKIP() << "no accelerated renderer here";
  flip_marked_frame();
  shown full = window();
  EXPECT_EQ(full.width, 1024);
  EXPECT_EQ(full.height, 768);
  // 1.6 times would fit, so the frame is shown at 1x, centred.
  expect_frame_at(full, 192, 144);

  ChangeWindowMode(1);
  flip_marked_frame();
  shown windowed = window();
  EXPECT_EQ(windowed.width, 640);
  EXPECT_EQ(windowed.height, 480);
  expect_frame_at(windowed, 0, 0);

  ChangeWindowMode(0);
  flip_marked_frame();
  full = window();
  EXPECT_EQ(full.width, 1024);
  EXPECT_EQ(full.height, 768);
  expect_frame_at(full, 192, 144);
}

TEST_P(PlatformShownWindow, WindowedStartShowsTheFrameAlone) {
  if (!start_in_mode(1)) GTEST_SKIP() << "no accelerated renderer here";
  flip_marked_frame();
  const shown s = window();
  EXPECT_EQ(s.width, 640);
  EXPECT_EQ(s.height, 480);
  expect_frame_at(s, 0, 0);
}

INSTANTIATE_TEST_SUITE_P(Renderers, PlatformShownWindow, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "Accelerated" : "Software";
                         });

}  // namespace
