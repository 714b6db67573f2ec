#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "actors/deer.h"
#include "core/ending.h"
#include "core/image_catalogue.h"
#include "core/quit.h"
#include "platform/headless_kit.h"

namespace {

using test_kit::rgb;

class EndingRun : public test_kit::HeadlessKit {
 protected:
  void SetUp() override {}  // each test starts the kit with its own options
  void TearDown() override {
    image_handles = saved;
    clear_quit_request();
    HeadlessKit::TearDown();
  }

  // The kit closes its window after max_flips flips (-1: never).
  void start_kit(bool raster, int max_flips) {
    headless::options opts;
    opts.no_raster = !raster;
    opts.max_flips = max_flips;
    start(opts);
    image_handles[images("Image\\blackdot.png").first] = load_flat("black.png", 0xFF000000u, 1, 1);
  }

  // Number of pixels brighter than floor in a rectangle of the last frame.
  static int bright_pixels(const std::vector<uint32_t>& f, int x1, int y1, int x2, int y2,
                           int floor = 128) {
    int n = 0;
    for (int y = y1; y < y2; ++y) {
      for (int x = x1; x < x2; ++x) n += test_kit::green(rgb(f, x, y)) > floor;
    }
    return n;
  }

  decltype(image_handles) saved = image_handles;
  deer player;
};

TEST_F(EndingRun, EpilogueAndStaffRollLastTheirFrames) {
  struct run_case {
    int variant;
    int flips;
  };
  // Epilogue lines × 60 + 580, then six pages of 180 frames.
  for (const run_case c : {run_case{-1, 2380}, run_case{0, 2440}, run_case{1, 2140}, run_case{2, 2440}}) {
    SCOPED_TRACE(c.variant);
    start_kit(false, -1);
    Ending e;
    e.set_epilogue(c.variant);
    const int before = headless::flips();
    EXPECT_EQ(e.update(player), 0);
    EXPECT_EQ(headless::flips() - before, c.flips);
    EXPECT_FALSE(quit_requested());
  }
}

TEST_F(EndingRun, ClosedWindowEndsAtOnceAndFreesTheFonts) {
  for (int close_at : {100, 1350}) {  // in the epilogue, on the first page
    SCOPED_TRACE(close_at);
    start_kit(false, close_at);
    const kit_handle probe = create_font(nullptr, 10);
    Ending e;
    EXPECT_EQ(e.update(player), 0);
    EXPECT_EQ(headless::flips(), close_at);
    EXPECT_TRUE(quit_requested());
    // The two fonts made by the ending were the next handles, now deleted.
    EXPECT_EQ(text_width_font("A", 1, probe + 1), -1);
    EXPECT_EQ(text_width_font("A", 1, probe + 2), -1);
    EXPECT_EQ(create_font(nullptr, 10), probe + 3);
    clear_quit_request();
  }
}

TEST_F(EndingRun, EpilogueRisesWithEmptyLinesKeepingTheirPlace) {
  // The frame of scroll counter 400: line k at y 80 + 60k.
  start_kit(true, 401);
  Ending e;
  e.update(player);
  const std::vector<uint32_t> f = frame();
  EXPECT_GT(bright_pixels(f, 200, 80, 440, 97), 20);   // line 0
  EXPECT_GT(bright_pixels(f, 200, 140, 440, 157), 20); // line 1
  EXPECT_EQ(bright_pixels(f, 0, 190, 640, 258), 0);    // line 2 is empty
  EXPECT_GT(bright_pixels(f, 200, 260, 440, 277), 20); // line 3
  EXPECT_EQ(bright_pixels(f, 0, 0, 640, 78), 0);
}

TEST_F(EndingRun, PagesAlternateSidesWithTheShadeBehindTheText) {
  struct page_case {
    int page;
    int text_x1, text_x2;  // where the heading must show
    int other_x1, other_x2;
  };
  for (const page_case c : {page_case{0, 40, 300, 340, 640}, page_case{1, 340, 600, 0, 300}}) {
    SCOPED_TRACE(c.page);
    // Frame u = 100 of the page: at rest, box 40, full shade.
    start_kit(true, 1300 + 180 * c.page + 101);
    for (int n = 0; n < 6; ++n) {
      image_handles[ending_pictures.first + n] = load_flat("white.png", 0xFFFFFFFFu, 640, 480);
    }
    Ending e;
    e.update(player);
    const std::vector<uint32_t> f = frame();
    // Strip 0 and strip 127 at y 450, below every text.
    const int left = test_kit::green(rgb(f, 2, 450));
    const int right = test_kit::green(rgb(f, 637, 450));
    if (c.page == 0) {
      EXPECT_LT(left + 60, right);
    } else {
      EXPECT_LT(right + 60, left);
    }
    // The veil keeps the white page under 255, so only text is pure white:
    // the heading at rest (y 50 to 90) and line 0 (y 160) on the page's half.
    EXPECT_LT(std::max(left, right), 255);
    EXPECT_GT(std::max(left, right), 180);
    EXPECT_GT(bright_pixels(f, c.text_x1, 50, c.text_x2, 95, 254), 20);
    EXPECT_GT(bright_pixels(f, c.text_x1, 160, c.text_x2, 185, 254), 20);
    EXPECT_EQ(bright_pixels(f, c.other_x1, 0, c.other_x2, 480, 254), 0);
    clear_quit_request();
  }
}

TEST_F(EndingRun, MissingPictureLeavesThePageBlackUnderTheTexts) {
  // Page 0 at u = 19, before the veil: the heading at y 45 and its one
  // credit line at y 176; the line rising from below leaves no trail.
  start_kit(true, 1300 + 20);
  Ending e;
  e.update(player);
  const std::vector<uint32_t> f = frame();
  EXPECT_GT(bright_pixels(f, 0, 45, 340, 90), 20);
  EXPECT_GT(bright_pixels(f, 0, 176, 340, 200), 20);
  EXPECT_EQ(bright_pixels(f, 0, 205, 640, 480), 0);
  EXPECT_EQ(bright_pixels(f, 340, 0, 640, 480), 0);
}

}  // namespace
