// Inputs found by fuzzing, kept under fuzz_cases/: "open-*" are archives as
// they read after descrambling (scrambled here with the second-chance key),
// "lz-*" are LZ blocks.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "archive/archive_key.h"
#include "archive/lz.h"
#include "archive/memory_image.h"

namespace {

// Collects the fuzz_cases files whose names begin with prefix. rfind(prefix, 0) only tries a match
// at position 0, so it works as a prefix test. A missing folder makes directory_iterator throw,
// and the results come in whatever order the directory yields them.
std::vector<std::filesystem::path> cases_named(const std::string& prefix) {
  std::vector<std::filesystem::path> found;
  const auto folder = std::filesystem::path(QM_SOURCE_DIR) / "tests/archive/fuzz_cases";
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().filename().string().rfind(prefix, 0) == 0) found.push_back(entry.path());
  }
  return found;
}

// A file that fails to open reads as an empty vector.
std::vector<uint8_t> load(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

TEST(ArchiveFuzzCases, CallersImageComesBackAsGivenInEveryMode) {
  const auto cases = cases_named("open-");
  ASSERT_FALSE(cases.empty());
  for (const auto& path : cases) {
    std::vector<uint8_t> image = load(path);
    // XOR with the fill byte applies the second-chance key. That key holds the same byte at every
    // position, so no scrambling position is needed.
    for (auto& byte : image) byte ^= archive_second_chance_fill;
    const std::vector<uint8_t> original = image;
    // Mode 0 opens a copy, mode 1 uses the bytes in place, and mode 2 keeps them scrambled. The
    // buffer must match after each mode, including opens that fail.
    for (int mode = 0; mode < 3; ++mode) {
      ArchiveState state;
      if (archive_open_memory(state, image.data(), image.size(), mode == 0, mode == 2,
                              archive_key_string, nullptr) == 0) {
        archive_state_close(state);
      }
      EXPECT_TRUE(image == original) << path.filename() << " mode " << mode;
    }
  }
}

TEST(ArchiveFuzzCases, LzBlocksStayInsideTheirBuffers) {
  for (const auto& path : cases_named("lz-")) {
    const std::vector<uint8_t> block = load(path);
    const uint32_t size = archive_lz_decode(block.data(), block.size(), nullptr, 0);
    // The size read with a null output can be huge for a fuzzed header, so the buffer is capped at
    // 64 KiB. It also gets 64 guard bytes of 0xCC that a decode within capacity must leave alone.
    std::vector<uint8_t> output(std::min<uint32_t>(size, 1u << 16) + 64, 0xCC);
    const size_t capacity = output.size() - 64;
    archive_lz_decode(block.data(), block.size(), output.data(), capacity);
    for (size_t i = capacity; i < output.size(); ++i) ASSERT_EQ(output[i], 0xCC) << path.filename();
  }
}
