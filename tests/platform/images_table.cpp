// The image table: handles, sheets, derived images, empty images, captures,
// and the PNG forms a picture file may take.
#include <sys/resource.h>
#include <zlib.h>

#include <fstream>
#include <initializer_list>

#include "platform/headless_kit.h"

namespace {

using test_kit::block_colour;
using test_kit::rgb;

class PlatformImages : public test_kit::HeadlessKit {};

TEST_F(PlatformImages, HandlesStartAtOneAndAreNeverReused) {
  const kit_handle first = load_flat("a.png", 0xFFFF0000u, 2, 2);
  EXPECT_GE(first, 1);
  ASSERT_EQ(delete_image(first), 0);
  const kit_handle second = load_flat("b.png", 0xFF00FF00u, 2, 2);
  const kit_handle empty = make_empty_image(3, 3);
  EXPECT_GT(second, first);
  EXPECT_GT(empty, second);
  // The deleted handle stays dead: every operation on it returns -1.
  int w = 0, h = 0;
  EXPECT_EQ(get_image_size(first, &w, &h), -1);
  EXPECT_EQ(delete_image(first), -1);
  EXPECT_EQ(draw_image(0, 0, first, 1), -1);
  EXPECT_EQ(draw_image_rotated(5, 5, 1.0, 0.5, first, 1), -1);
  EXPECT_EQ(derive_image(0, 0, 1, 1, first), -1);
  EXPECT_EQ(set_draw_target(first), -1);
}

TEST_F(PlatformImages, FailedLoadsGiveMinusOneAndDrawNothing) {
  FILE* junk = std::fopen(path("junk.png").c_str(), "wb");
  std::fputs("not a picture", junk);
  std::fclose(junk);
  const kit_handle missing = load_image_file(path("missing.png").c_str());
  const kit_handle broken = load_image_file(path("junk.png").c_str());
  EXPECT_EQ(missing, -1);
  EXPECT_EQ(broken, -1);
  for (kit_handle bad : {missing, broken, 0, 99999}) {
    EXPECT_EQ(draw_image(0, 0, bad, 1), -1);
    EXPECT_EQ(draw_image_quad(0, 0, 9, 0, 9, 9, 0, 9, bad, 1), -1);
  }
  const auto pixels = frame();
  EXPECT_EQ(rgb(pixels, 0, 0), 0u);
  EXPECT_EQ(rgb(pixels, 5, 5), 0u);
}

TEST_F(PlatformImages, SheetCellsAreCutRowByRow) {
  // The 8x4 block picture as a sheet of 2x2 cells, 4 across and 2 down;
  // only 6 of the 8 cells are asked for.
  std::vector<uint32_t> pixels(8 * 4);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 8; ++x) pixels[y * 8 + x] = 0xFF000000u | block_colour(x / 2, y / 2);
  }
  const std::string file = write_picture("sheet.png", pixels, 8, 4);
  std::array<kit_handle, 8> cells{};
  ASSERT_EQ(load_image_divided(file.c_str(), 6, 4, 2, 2, 2, cells.data()), 0);
  EXPECT_EQ(cells[6], 0);  // not asked for, left alone
  for (int k = 0; k < 6; ++k) {
    int w = 0, h = 0;
    ASSERT_EQ(get_image_size(cells[k], &w, &h), 0);
    EXPECT_EQ(w, 2);
    EXPECT_EQ(h, 2);
    draw_image(10 + 4 * k, 10, cells[k], 1);
  }
  const auto shown = frame();
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(rgb(shown, 11 + 4 * k, 11), block_colour(k % 4, k / 4)) << "cell " << k;
  }
  EXPECT_EQ(rgb(shown, 12, 10), 0u);  // a cell is 2 wide
  // Cells that do not fit, or more cells than the grid holds, fail whole.
  std::array<kit_handle, 8> untouched{};
  EXPECT_EQ(load_image_divided(file.c_str(), 4, 4, 1, 3, 2, untouched.data()), -1);
  EXPECT_EQ(load_image_divided(file.c_str(), 3, 1, 2, 2, 2, untouched.data()), -1);
  EXPECT_EQ(untouched[0], 0);
  // Deleting one cell leaves its sheet's other cells drawable.
  ASSERT_EQ(delete_image(cells[0]), 0);
  EXPECT_EQ(draw_image(0, 0, cells[1], 1), 0);
}

TEST_F(PlatformImages, DerivedImagesShowTheirRectangleOfTheSource) {
  const kit_handle blocks = load_blocks();
  const kit_handle part = derive_image(2, 2, 4, 2, blocks);  // blocks 1 and 2 of row 1
  ASSERT_GT(part, blocks);
  EXPECT_EQ(derive_image(6, 0, 4, 2, blocks), -1);  // reaches past the picture
  EXPECT_EQ(derive_image(0, 0, 0, 2, blocks), -1);
  const kit_handle inner = derive_image(2, 0, 2, 2, part);  // relative to the part
  ASSERT_EQ(delete_image(blocks), 0);  // the texture lives on in its parts
  draw_image(10, 10, part, 1);
  draw_image(20, 10, inner, 1);
  const auto shown = frame();
  EXPECT_EQ(rgb(shown, 10, 10), block_colour(1, 1));
  EXPECT_EQ(rgb(shown, 13, 11), block_colour(2, 1));
  EXPECT_EQ(rgb(shown, 14, 10), 0u);
  EXPECT_EQ(rgb(shown, 20, 10), block_colour(2, 1));
}

TEST_F(PlatformImages, EmptyImageStartsClearAndCanBeDrawnInto) {
  const kit_handle canvas = make_empty_image(20, 10);
  ASSERT_GT(canvas, 0);
  // Fresh, it shows nothing.
  draw_box(0, 0, 640, 480, make_colour(0, 0, 255), 1);
  draw_image(0, 0, canvas, 1);
  EXPECT_EQ(rgb(frame(), 5, 5), 0x0000FFu);
  ASSERT_EQ(set_draw_target(canvas), 0);
  draw_box(2, 2, 6, 6, make_colour(255, 0, 0), 1);
  ASSERT_EQ(set_draw_target(draw_target_back), 0);
  clear_draw_target();
  draw_image(100, 100, canvas, 1);
  const auto shown = frame();
  EXPECT_EQ(rgb(shown, 102, 102), 0xFF0000u);
  EXPECT_EQ(rgb(shown, 106, 102), 0u);
  EXPECT_EQ(rgb(shown, 98, 102), 0u);
  // A loaded picture is no draw target.
  EXPECT_EQ(set_draw_target(load_blocks()), -1);
}

TEST_F(PlatformImages, CaptureOfTheFrontBufferHoldsTheLastFlippedFrame) {
  draw_box(10, 10, 20, 20, make_colour(255, 255, 0), 1);
  flip_screen();
  clear_draw_target();
  draw_box(0, 0, 640, 480, make_colour(0, 0, 255), 1);  // the next frame, unshown
  const kit_handle capture = make_empty_image(640, 480, 0);
  ASSERT_EQ(set_draw_target(draw_target_front), 0);
  ASSERT_EQ(capture_screen_to_image(0, 0, 640, 480, capture, 1), 0);
  ASSERT_EQ(set_draw_target(draw_target_back), 0);
  clear_draw_target();
  draw_image(0, 0, capture, 1);
  const auto shown = frame();
  EXPECT_EQ(rgb(shown, 15, 15), 0xFFFF00u);
  EXPECT_EQ(rgb(shown, 25, 15), 0u);
  EXPECT_EQ(rgb(headless::read_front_buffer(), 15, 15), 0xFFFF00u);
  // A part of the back buffer lands at the image's top-left.
  const kit_handle corner = make_empty_image(10, 10);
  ASSERT_EQ(capture_screen_to_image(10, 10, 20, 20, corner, 1), 0);
  clear_draw_target();
  draw_image(300, 300, corner, 1);
  EXPECT_EQ(rgb(frame(), 305, 305), 0xFFFF00u);
  EXPECT_EQ(capture_screen_to_image(0, 0, 10, 10, load_blocks(), 1), -1);
}

TEST_F(PlatformImages, WithNoRasterHandlesAndSizesStillWork) {
  headless::options opts;
  opts.no_raster = true;
  start(opts);
  const kit_handle blocks = load_blocks();
  ASSERT_GT(blocks, 0);
  int w = 0, h = 0;
  ASSERT_EQ(get_image_size(blocks, &w, &h), 0);
  EXPECT_EQ(w, 8);
  EXPECT_EQ(h, 4);
  const int64_t before = headless::draw_calls();
  EXPECT_EQ(draw_image(0, 0, blocks, 1), 0);
  EXPECT_EQ(draw_box(0, 0, 5, 5, 0, 1), 0);
  EXPECT_EQ(draw_image(0, 0, -1, 1), -1);
  EXPECT_EQ(headless::draw_calls() - before, 2);
  EXPECT_TRUE(headless::read_back_buffer().empty());
  const kit_handle canvas = make_empty_image(4, 4);
  EXPECT_EQ(set_draw_target(canvas), 0);
  EXPECT_EQ(set_draw_target(draw_target_back), 0);
}

// A PNG file made byte by byte: the IHDR fields, optional PLTE and tRNS
// bodies, and the filtered image data (every row with filter 0).
struct png_form {
  int width = 1;
  int height = 1;
  int bit_depth = 8;
  int colour_type = 0;
  int interlace = 0;
  std::vector<uint8_t> palette;
  std::vector<uint8_t> transparency;
  std::vector<uint8_t> rows;  // as deflate's input: filter byte, then the row
};

void put_be32(std::vector<uint8_t>& out, uint32_t value) {
  for (int shift : {24, 16, 8, 0}) out.push_back(static_cast<uint8_t>(value >> shift));
}

void put_chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& body) {
  put_be32(out, static_cast<uint32_t>(body.size()));
  std::vector<uint8_t> typed(type, type + 4);
  typed.insert(typed.end(), body.begin(), body.end());
  out.insert(out.end(), typed.begin(), typed.end());
  put_be32(out, static_cast<uint32_t>(crc32(0, typed.data(), static_cast<uInt>(typed.size()))));
}

std::vector<uint8_t> png_bytes(const png_form& form) {
  std::vector<uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> header;
  put_be32(header, static_cast<uint32_t>(form.width));
  put_be32(header, static_cast<uint32_t>(form.height));
  for (int field : {form.bit_depth, form.colour_type, 0, 0, form.interlace}) {
    header.push_back(static_cast<uint8_t>(field));
  }
  put_chunk(out, "IHDR", header);
  if (!form.palette.empty()) put_chunk(out, "PLTE", form.palette);
  if (!form.transparency.empty()) put_chunk(out, "tRNS", form.transparency);
  uLongf packed_size = compressBound(static_cast<uLong>(form.rows.size()));
  std::vector<uint8_t> packed(packed_size);
  compress2(packed.data(), &packed_size, form.rows.data(), static_cast<uLong>(form.rows.size()), 9);
  packed.resize(packed_size);
  put_chunk(out, "IDAT", packed);
  put_chunk(out, "IEND", {});
  return out;
}

TEST(PlatformPngForms, EveryFormDecodesToTheSameTextureWords) {
  const struct {
    const char* form_name;
    png_form form;
    std::vector<uint32_t> pixels;  // 0xAARRGGBB, row by row
  } cases[] = {
      {"grey 8", {2, 1, 8, 0, 0, {}, {}, {0, 0x40, 0xC0}}, {0xFF404040u, 0xFFC0C0C0u}},
      {"grey 1", {2, 1, 1, 0, 0, {}, {}, {0, 0x80}}, {0xFFFFFFFFu, 0xFF000000u}},
      {"grey 8, one value transparent",
       {2, 1, 8, 0, 0, {}, {0, 0x40}, {0, 0x40, 0x41}},
       {0x00404040u, 0xFF414141u}},
      {"grey and alpha 8", {1, 1, 8, 4, 0, {}, {}, {0, 0x80, 0x20}}, {0x20808080u}},
      {"rgb 8", {1, 1, 8, 2, 0, {}, {}, {0, 1, 2, 3}}, {0xFF010203u}},
      {"rgb 16", {1, 1, 16, 2, 0, {}, {}, {0, 0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC}}, {0xFF12569Au}},
      {"rgba 8", {1, 1, 8, 6, 0, {}, {}, {0, 1, 2, 3, 4}}, {0x04010203u}},
      {"rgba 16",
       {1, 1, 16, 6, 0, {}, {}, {0, 0xFE, 1, 0x7F, 2, 0x01, 3, 0x80, 4}},
       {0x80FE7F01u}},
      {"palette 8 with transparency",
       {2, 1, 8, 3, 0, {10, 20, 30, 40, 50, 60}, {0x80}, {0, 0, 1}},
       {0x800A141Eu, 0xFF28323Cu}},
      {"palette 2", {3, 1, 2, 3, 0, {10, 20, 30, 40, 50, 60}, {}, {0, 0b01000100}}, {0xFF28323Cu, 0xFF0A141Eu, 0xFF28323Cu}},
      // Adam7 on 2x2: pass 1 holds (0,0), pass 6 (1,0), pass 7 the second row.
      {"rgb 8 interlaced",
       {2, 2, 8, 2, 1, {}, {}, {0, 1, 1, 1, 0, 2, 2, 2, 0, 3, 3, 3, 4, 4, 4}},
       {0xFF010101u, 0xFF020202u, 0xFF030303u, 0xFF040404u}},
  };
  for (const auto& c : cases) {
    std::vector<uint32_t> pixels;
    int width = 0, height = 0;
    ASSERT_TRUE(platform_internal::decode_png(png_bytes(c.form), pixels, width, height)) << c.form_name;
    EXPECT_EQ(width, c.form.width) << c.form_name;
    EXPECT_EQ(height, c.form.height) << c.form_name;
    EXPECT_EQ(pixels, c.pixels) << c.form_name;
  }
}

long peak_memory_kib() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

TEST_F(PlatformImages, APictureTooLargeForItsFileIsRefusedInEveryMode) {
  // 68 bytes that declare 16384 x 16384 RGBA: a gigabyte of pixels.
  png_form huge{16384, 16384, 8, 6, 0, {}, {}, {0, 0, 0, 0, 0}};
  const std::vector<uint8_t> bytes = png_bytes(huge);
  ASSERT_EQ(bytes.size(), 68u);
  const std::string tiny = path("huge.png");
  std::ofstream(tiny, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<std::streamsize>(bytes.size()));
  // A large flat picture packs far tighter than most, and still loads.
  const std::string flat = write_picture(
      "flat.png", std::vector<uint32_t>(size_t{2048} * 2048, 0xFF336699u), 2048, 2048);
  for (bool no_raster : {false, true}) {
    headless::options opts;
    opts.no_raster = no_raster;
    start(opts);
    std::array<kit_handle, 4> cells{};
    const long peak_before = peak_memory_kib();
    EXPECT_EQ(load_image_file(tiny.c_str()), -1) << no_raster;
    EXPECT_EQ(load_image_divided(tiny.c_str(), 4, 2, 2, 8192, 8192, cells.data()), -1) << no_raster;
    // Refused before its pixels were given room: the peak did not rise by a
    // gigabyte (nor by a quarter of one).
    EXPECT_LT(peak_memory_kib() - peak_before, 256L * 1024) << no_raster;
    const kit_handle loaded = load_image_file(flat.c_str());
    int w = 0, h = 0;
    EXPECT_EQ(get_image_size(loaded, &w, &h), 0) << no_raster;
    EXPECT_EQ(w, 2048);
  }
  std::vector<uint32_t> pixels;
  int width = 0, height = 0;
  EXPECT_FALSE(platform_internal::decode_png(bytes, pixels, width, height));
  EXPECT_TRUE(pixels.empty());
}

}  // namespace
