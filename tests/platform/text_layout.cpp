// Text on the headless kit: widths of code-page-932 text, font handles, the
// format cap, data drawn as text, and glyphs on the back buffer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/headless_kit.h"
#include "platform/internal.h"
#include "platform/platform.h"

namespace {

using platform_internal::last_text_bytes;
using platform_internal::last_text_width;

// Measures the whole NUL-terminated text at the current default font size.
int width_of(const char* text) { return text_width(text, static_cast<int>(std::strlen(text))); }

class PlatformText : public test_kit::HeadlessKit {
 protected:
  // Size 16 sets the base the width cases below use: 16 pixels for a full-width character and 8
  // for a half-width one.
  void SetUp() override {
    HeadlessKit::SetUp();
    ASSERT_EQ(set_default_font_size(16), 0);
  }
};

// At size 16, "Time:12" is 7 × 8 = 56, four kana 4 × 16 = 64, and "所持☆:" 3 × 16 + 8 = 56. "Aあｱ" is
// 8 + 16 + 8 = 32 in 4 bytes. Seven bytes of the kana hold three whole characters, 48, and the
// lone lead byte adds nothing.
TEST_F(PlatformText, WidthsCountHalfAndFullWidthCharacters) {
  struct width_case {
    const char* text;
    int bytes;
    int width;
  };
  // Sources are turned into code-page-932 bytes: kana and kanji take two
  // bytes and a full em, ASCII and half-width katakana one byte and half.
  const width_case cases[] = {
      {"Time:12", 7, 56},
      {"ひらがな", 8, 64},
      {"ｶﾀｶﾅ", 4, 32},
      {"所持☆:", 7, 56},
      {"Aあｱ", 4, 32},
      {"ひらがな", 7, 48},  // a cut never splits a character
      {"ab", 50, 16},       // the text ends at its NUL
      {"", 0, 0},
  };
  for (const width_case& c : cases) {
    EXPECT_EQ(text_width(c.text, c.bytes), c.width) << c.text << " / " << c.bytes;
  }
  // The literals are compiled to code-page-932 bytes: UTF-8 would make each of these strings 12
  // bytes long.
  EXPECT_EQ(std::strlen("ひらがな"), 8u);
  EXPECT_EQ(std::strlen("ｶﾀｶﾅ"), 4u);
}

// Font sizes are pixel heights: 4 full-width characters at 20 give 80, "技名" at 29 gives 2 × 29 =
// 58, and a size of 100 is capped at 40, giving 80.
TEST_F(PlatformText, DefaultSizeAndFontSizesArePixelHeights) {
  ASSERT_EQ(set_default_font_size(20), 0);
  EXPECT_EQ(width_of("ひらがな"), 80);
  ASSERT_EQ(set_default_font_size(16), 0);
  EXPECT_EQ(width_of("ひらがな"), 64);

  kit_handle font29 = create_font(nullptr, 29);
  kit_handle huge = create_font(nullptr, 100, 3);  // sizes stop at 40
  ASSERT_GT(font29, 0);
  ASSERT_GT(huge, 0);
  EXPECT_EQ(text_width_font("技名", 4, font29), 58);
  EXPECT_EQ(text_width_font("技名", 4, huge), 80);
}

// Font handles count up like sound handles, and a deleted handle is never reused. A second delete,
// handle 0 and an unissued handle all return -1 from every call.
TEST_F(PlatformText, FontHandlesCountUpAndDeadOnesFail) {
  kit_handle first = create_font(nullptr, 20);
  kit_handle second = create_font(nullptr, 13, -1, -1, -1, -1, 0);
  ASSERT_GT(first, 0);
  EXPECT_EQ(second, first + 1);
  const uint32_t white = make_colour(255, 255, 255);

  EXPECT_EQ(delete_font(first), 0);
  EXPECT_EQ(delete_font(first), -1);
  EXPECT_EQ(create_font(nullptr, 20), second + 1);  // never reused
  for (kit_handle dead : {first, 0, 9999}) {
    EXPECT_EQ(draw_text_font(0, 0, "abc", white, dead), -1) << dead;
    EXPECT_EQ(draw_text_format_font(0, 0, white, dead, "%d", 5), -1) << dead;
    EXPECT_EQ(text_width_font("abc", 3, dead), -1) << dead;
  }
  // A font that failed to be made holds -1: that is the default font.
  EXPECT_EQ(delete_font(-1), -1);
  EXPECT_EQ(draw_text_font(0, 0, "abc", white, -1), 0);
  // -1 selects the default font: "abc" is 3 × 8 = 24 at size 16, and the default cannot be
  // deleted.
  EXPECT_EQ(text_width_font("abc", 3, -1), 24);
}

TEST_F(PlatformText, FormattedTextStopsAt2047BytesWithoutSplittingACharacter) {
  const uint32_t white = make_colour(255, 255, 255);
  const std::string long_text(3000, 'A');
  ASSERT_EQ(draw_text_format(0, 0, white, "%s", long_text.c_str()), 0);
  // 3000 bytes are cut to 2047, each 8 pixels wide: 16376.
  EXPECT_EQ(last_text_bytes(), 2047);
  EXPECT_EQ(last_text_width(), 2047 * 8);

  // The 2047th byte is the lead byte of "あ": the half character is dropped.
  const std::string cut = std::string(2046, 'A') + "あ";
  ASSERT_EQ(draw_text_format(0, 0, white, "%s", cut.c_str()), 0);
  // A kept lead byte would be half a character, so the cut falls back to 2046 bytes.
  EXPECT_EQ(last_text_bytes(), 2046);
  EXPECT_EQ(last_text_width(), 2046 * 8);
}

// Data passed through "%s" is drawn as it stands: its ten bytes, % signs included, are laid out
// and not expanded. At size 20 the ten half-width bytes measure 10 × 10 = 100.
TEST_F(PlatformText, DataWithPercentSignsDrawsAsText) {
  kit_handle font = create_font(nullptr, 20);
  ASSERT_GT(font, 0);
  const char* data = "100%d %s%%";
  ASSERT_EQ(draw_text_format_font(10, 10, make_colour(255, 255, 255), font, "%s", data), 0);
  EXPECT_EQ(last_text_bytes(), 10);
  EXPECT_EQ(last_text_width(), text_width_font(data, 10, font));
  ASSERT_EQ(draw_text_font(10, 40, data, make_colour(255, 255, 255), font), 0);
  EXPECT_EQ(last_text_bytes(), 10);
  EXPECT_EQ(last_text_width(), 100);
}

// Bounds and brightest channels of the non-black pixels in a 640×480 frame; the bounds start
// inverted, so the first lit pixel sets them and they stay inverted if nothing is lit.
struct lit_area {
  int count = 0;
  int left = 640, right = -1, top = 480, bottom = -1;
  int most_red = 0, most_green = 0, most_blue = 0;
};

lit_area lit_pixels(const std::vector<uint32_t>& pixels) {
  lit_area area;
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      uint32_t p = pixels[static_cast<size_t>(y * 640 + x)];
      // Pixels are read as 0x..RRGGBB, and the top byte is ignored.
      int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
      if (r == 0 && g == 0 && b == 0) continue;
      ++area.count;
      area.left = std::min(area.left, x);
      area.right = std::max(area.right, x);
      area.top = std::min(area.top, y);
      area.bottom = std::max(area.bottom, y);
      area.most_red = std::max(area.most_red, r);
      area.most_green = std::max(area.most_green, g);
      area.most_blue = std::max(area.most_blue, b);
    }
  }
  return area;
}

// "あA" at (100, 200) and size 16 fills at most 16 + 8 = 24 pixels across and 16 down, in pure red.
TEST_F(PlatformText, GlyphsLandInTheirBoxInTheTextColourAndBrightness) {
  ASSERT_EQ(set_draw_target(draw_target_back), 0);
  ASSERT_EQ(clear_draw_target(), 0);
  ASSERT_EQ(draw_text_format(100, 200, make_colour(255, 0, 0), "%s", "あA"), 0);
  lit_area plain = lit_pixels(headless::read_back_buffer());
  EXPECT_GT(plain.count, 40);
  EXPECT_GE(plain.left, 100);
  EXPECT_LT(plain.right, 124);
  EXPECT_GE(plain.top, 200);
  EXPECT_LT(plain.bottom, 200 + 16);
  EXPECT_GT(plain.most_red, 200);
  EXPECT_EQ(plain.most_green, 0);
  EXPECT_EQ(plain.most_blue, 0);

  // The same text again from the cache, at half brightness.
  ASSERT_EQ(clear_draw_target(), 0);
  ASSERT_EQ(set_draw_brightness(128, 128, 128), 0);
  ASSERT_EQ(draw_text_format(100, 200, make_colour(255, 0, 0), "%s", "あA"), 0);
  ASSERT_EQ(set_draw_brightness(255, 255, 255), 0);
  lit_area dim = lit_pixels(headless::read_back_buffer());
  EXPECT_EQ(dim.left, plain.left);
  EXPECT_EQ(dim.right, plain.right);
  // Brightness 128 scales red to about half, so at most 129 and well above 90.
  EXPECT_LE(dim.most_red, 129);
  EXPECT_GT(dim.most_red, 90);
}

// With no raster, the two calls are still laid out, counted as draw calls and measured, but no
// back buffer exists to read.
TEST_F(PlatformText, WithoutRasterTextIsLaidOutAndCountedButNotDrawn) {
  headless::options opts;
  opts.no_raster = true;
  start(opts);
  // Set again so the width below is measured at 16 after the new start.
  ASSERT_EQ(set_default_font_size(16), 0);
  const int64_t before = headless::draw_calls();
  ASSERT_EQ(draw_text_format(480, 0, make_colour(255, 255, 255), "Time:%02d:%02d:%02d", 1, 2, 3),
            0);
  ASSERT_EQ(draw_text_font(0, 0, "ひらがな", make_colour(255, 255, 255), -1), 0);
  EXPECT_EQ(headless::draw_calls() - before, 2);
  // The width is that of the last call, four kana at 16: 64.
  EXPECT_EQ(last_text_width(), 64);
  EXPECT_TRUE(headless::read_back_buffer().empty());
}

}  // namespace
