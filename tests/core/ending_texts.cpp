/*
 * Checks the texts and picture handles an Ending starts with, how set_epilogue swaps them by
 * variant, and the pure ending_layout functions that place staff-page items and shade strips by
 * frame. The fixture fills the ending picture group with handles 500 + n and restores
 * image_handles afterwards, so page pictures can be read as offsets from 500.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/ending.h"
#include "core/image_catalogue.h"

namespace {

// Each line is a character buffer, and data() reads it up to its terminator.
std::string line(const Ending& e, int i) { return e.lines[i].data(); }

class EndingTexts : public ::testing::Test {
 protected:
  // Picture slot n of the ending group holds handle 500 + n.
  void SetUp() override {
    for (int n = 0; n < ending_pictures.count; ++n) image_handles[ending_pictures.first + n] = 500 + n;
  }
  void TearDown() override { image_handles = saved; }
  decltype(image_handles) saved = image_handles;
};

// The default has 12 lines and 1300 epilogue frames, which is 12 × 60 + 580. Its six pages take
// handles 500 to 505, and the seventh picture slot stays 0.
TEST_F(EndingTexts, BuiltWithTheDefaultEpilogueAndSixPages) {
  const Ending e;
  EXPECT_EQ(e.line_count, 12);
  EXPECT_EQ(e.epilogue_frames(), 1300);
  EXPECT_EQ(e.scroll_counter, 0);
  EXPECT_EQ(line(e, 0), "ニンゲンの王は精霊と和平協定を結び");
  EXPECT_EQ(line(e, 2), "");
  EXPECT_EQ(line(e, 7), "エレレレは戦争を終わらせた英雄として");
  EXPECT_EQ(line(e, 11), "完");
  EXPECT_EQ(e.page_count, 6);
  const char* headings[] = {"Director", "STORY", "PROGRAM", "GRAPHIC", "MUSIC", "SPECIAL THANKS"};
  for (int p = 0; p < 6; ++p) {
    EXPECT_EQ(std::string(e.page_headings[p].data()), headings[p]);
    EXPECT_EQ(e.page_pictures[p], 500 + p);
    EXPECT_FALSE(std::string(e.staff_lines[p][0].data()).empty());
  }
  EXPECT_EQ(e.page_pictures[6], 0);
  EXPECT_FALSE(std::string(e.staff_lines[3][1].data()).empty());
  EXPECT_TRUE(std::string(e.staff_lines[4][1].data()).empty());
  for (int i = 0; i < 3; ++i) {
    EXPECT_NE(std::string(e.staff_lines[5][i].data()).find(" - "), std::string::npos);
  }
  EXPECT_TRUE(std::string(e.staff_lines[5][3].data()).empty());
}

// Variants 0 and 2 give 13 lines and 13 × 60 + 580 = 1360 frames. Variant 1 gives 8 lines and 1060
// frames. The pictures start at 506, 512 and 518, six further for each variant.
TEST_F(EndingTexts, VariantsReplaceLinesAndPictures) {
  struct variant_case {
    int variant;
    int count;
    int frames;
    int first_picture;
    int probe;
    const char* probe_text;
  };
  const variant_case cases[] = {
      {0, 13, 1360, 506, 12, "適当に見張ることにするのだった"},
      {0, 13, 1360, 506, 1, "世界を大体創った創造神ハローだった"},
      {1, 8, 1060, 512, 5, "マリは「神」という響きにハイテンションになりつつ"},
      // The default's ninth line stays in the buffer, past the eight shown.
      {1, 8, 1060, 512, 8, "皆の記憶に残り続けるのであった"},
      {2, 13, 1360, 518, 11, "これでQuillmereはお終いです"},
      {2, 13, 1360, 518, 12, "Thank you for playing！"},
  };
  for (const variant_case& c : cases) {
    SCOPED_TRACE(c.probe_text);
    Ending e;
    e.set_epilogue(c.variant);
    EXPECT_EQ(e.line_count, c.count);
    EXPECT_EQ(e.epilogue_frames(), c.frames);
    EXPECT_EQ(line(e, c.probe), c.probe_text);
    for (int p = 0; p < 6; ++p) EXPECT_EQ(e.page_pictures[p], c.first_picture + p);
  }
}

// Variant numbers outside 0 to 2 leave the default lines and pictures untouched.
TEST_F(EndingTexts, OtherVariantsChangeNothing) {
  for (int variant : {-1, 3, 100}) {
    Ending e;
    e.set_epilogue(variant);
    EXPECT_EQ(e.line_count, 12);
    EXPECT_EQ(line(e, 11), "完");
    EXPECT_EQ(e.page_pictures[0], 500);
  }
}

TEST(EndingLayout, StaffPagePositionsByFrame) {
  using namespace ending_layout;
  struct frame_case {
    int u, heading, line0, line4, box, strength;
  };
  const frame_case cases[] = {
      {0, -50, 480, 680, -1, -1},   {19, 45, 176, 376, -1, -1},
      {20, 50, 160, 360, 0, 0},     {30, 50, 160, 360, 20, 10},
      {39, 50, 160, 360, 38, 19},   {40, 50, 160, 360, 40, 20},
      {159, 50, 160, 360, 40, 20},  {160, 50, 160, 360, 40, 20},
      {170, 0, 320, 520, 20, 10},   {179, -45, 464, 664, 2, 1},
  };
  for (const frame_case& c : cases) {
    SCOPED_TRACE(c.u);
    EXPECT_EQ(heading_y(c.u), c.heading);
    EXPECT_EQ(line_y(c.u, 0), c.line0);
    EXPECT_EQ(line_y(c.u, 4), c.line4);
    EXPECT_EQ(box_opacity(c.u), c.box);
    EXPECT_EQ(shade_strength(c.u), c.strength);
  }
}

// Page centres alternate between 170 and 470 by page parity. At strength 20 on page 0, strip 0 is
// 128 and strip 127 is 1. Page 1 mirrors this. Strength 10 halves strip 0 to 64, and strength 0
// gives 0.
TEST(EndingLayout, ShadeDarkestBehindTheText) {
  using namespace ending_layout;
  EXPECT_EQ(page_centre(0), 170);
  EXPECT_EQ(page_centre(1), 470);
  EXPECT_EQ(page_centre(4), 170);
  struct shade_case {
    int page, strip, strength, opacity;
  };
  const shade_case cases[] = {
      {0, 0, 20, 128}, {0, 127, 20, 1}, {1, 0, 20, 0}, {1, 127, 20, 127},
      {0, 0, 10, 64},  {0, 1, 3, 19},   {5, 33, 7, 11}, {2, 64, 0, 0},
  };
  for (const shade_case& c : cases) {
    EXPECT_EQ(shade_opacity(c.page, c.strip, c.strength), c.opacity)
        << c.page << " " << c.strip << " " << c.strength;
  }
}

}  // namespace
