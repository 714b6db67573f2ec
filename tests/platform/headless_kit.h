// A kit started in headless mode for one test, with a scratch folder and
// small generated pictures whose pixels tell where each part landed.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/headless.h"
#include "platform/internal.h"
#include "platform/platform.h"

namespace test_kit {

inline constexpr int screen_w = 640;

// Colour of block (bx, by) of the block picture: each block is 2x2 pixels,
// 4 blocks across and 2 down, so mirroring and turning show.
constexpr uint32_t block_colour(int bx, int by) {
  return (static_cast<uint32_t>(40 + 50 * bx) << 16) | (static_cast<uint32_t>(40 + 100 * by) << 8) | 200u;
}

inline uint32_t rgb(const std::vector<uint32_t>& pixels, int x, int y) {
  return pixels.at(static_cast<size_t>(y) * screen_w + x) & 0xFFFFFFu;
}

inline int red(uint32_t colour) { return static_cast<int>((colour >> 16) & 0xFF); }
inline int green(uint32_t colour) { return static_cast<int>((colour >> 8) & 0xFF); }
inline int blue(uint32_t colour) { return static_cast<int>(colour & 0xFF); }

class HeadlessKit : public ::testing::Test {
 protected:
  void SetUp() override { start(headless::options{}); }
  void TearDown() override {
    kit_shutdown();
    headless::disable();
    if (!folder_.empty()) {
      std::error_code ignored;
      std::filesystem::remove_all(folder_, ignored);
    }
  }

  void start(headless::options opts) { ASSERT_TRUE(try_start(std::move(opts))); }

  // false when the kit cannot start so (no accelerated renderer here).
  bool try_start(headless::options opts) {
    kit_shutdown();
    if (folder_.empty()) {
      // Only a folder made here is ever removed.
      char name[] = "/tmp/qm-platform-XXXXXX";
      if (!mkdtemp(name)) return false;
      folder_ = name;
    }
    opts.out_dir = folder_;
    headless::enable(opts);
    return kit_start() == 0;
  }

  std::string path(const std::string& name) const { return folder_ + "/" + name; }

  // Writes a PNG of the given pixels (0xAARRGGBB) and returns its path.
  std::string write_picture(const std::string& name, const std::vector<uint32_t>& pixels,
                            int width, int height) const {
    const std::string file = path(name);
    EXPECT_TRUE(platform_internal::write_png_file(file, pixels, width, height));
    return file;
  }

  // The 8x4 block picture, fully opaque.
  kit_handle load_blocks() const {
    std::vector<uint32_t> pixels(8 * 4);
    for (int y = 0; y < 4; ++y) {
      for (int x = 0; x < 8; ++x) pixels[y * 8 + x] = 0xFF000000u | block_colour(x / 2, y / 2);
    }
    return load_image_file(write_picture("blocks.png", pixels, 8, 4).c_str());
  }

  // A w x h picture of one colour (0xAARRGGBB).
  kit_handle load_flat(const std::string& name, uint32_t colour, int width, int height) const {
    const std::vector<uint32_t> pixels(static_cast<size_t>(width) * height, colour);
    return load_image_file(write_picture(name, pixels, width, height).c_str());
  }

  static std::vector<uint32_t> frame() { return headless::read_back_buffer(); }

  std::string folder_;
};

// The kit in the renderer the parameter names (true: accelerated, skipped
// where none starts), with the block picture loaded and the target cleared.
class BlockKit : public HeadlessKit, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    headless::options opts;
    opts.accelerated = GetParam();
    if (!try_start(opts)) GTEST_SKIP() << "no accelerated renderer here";
    blocks = load_blocks();
    ASSERT_GT(blocks, 0);
    clear_draw_target();
  }

  kit_handle blocks = -1;
};

}  // namespace test_kit
