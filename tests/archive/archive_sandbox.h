// A temporary folder made current for a test, with the game's archive
// settings (extension "hal", the build's key), and helpers that write loose
// files and archives into it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "archive/archive.h"
#include "archive/archive_key.h"
#include "archive/cache.h"
#include "archive/code_page.h"
#include "platform/asset_io.h"
#include "tools/lib/archive_writer.h"

class ArchiveSandbox : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = std::filesystem::current_path();
    std::string templ = (std::filesystem::temp_directory_path() / "qm-archive-XXXXXX").string();
    ASSERT_NE(::mkdtemp(templ.data()), nullptr);
    root_ = templ;
    std::filesystem::current_path(root_);
    set_archive_extension("hal");
    set_archive_key(archive_key_string);
  }

  void TearDown() override {
    std::filesystem::current_path(previous_);
    archive_close_unused();
    set_asset_stream_source(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }

  // A path below the sandbox, "/" separated.
  std::string at(const std::string& relative) const { return (root_ / relative).string(); }
  std::u16string at16(const std::string& relative) const { return utf8_to_utf16(at(relative)); }

  void write_file(const std::string& relative, const std::vector<uint8_t>& bytes) const {
    const auto path = root_ / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  void write_archive(const std::string& relative, const std::vector<pack::pack_file>& files,
                     const pack::archive_options& options = {}) const {
    write_file(relative, pack::write_archive(files, options));
  }

  // Test data helpers (public so fixtures' free helpers can use them).
 public:
  static std::vector<uint8_t> text(const std::string& value) {
    return std::vector<uint8_t>(value.begin(), value.end());
  }

  // Bytes that compress well but are not trivial.
  static std::vector<uint8_t> patterned(size_t size, uint32_t seed = 7) {
    std::vector<uint8_t> bytes(size);
    uint32_t state = seed;
    for (size_t i = 0; i < size; ++i) {
      state = state * 1103515245u + 12345u;
      bytes[i] = static_cast<uint8_t>((i % 64 < 40) ? "quillmere stage tiles "[i % 22] : (state >> 16));
    }
    return bytes;
  }

  static std::vector<uint8_t> noise(size_t size, uint32_t seed = 3) {
    std::vector<uint8_t> bytes(size);
    uint32_t state = seed;
    for (auto& byte : bytes) {
      state = state * 1664525u + 1013904223u;
      byte = static_cast<uint8_t>(state >> 24);
    }
    return bytes;
  }

 protected:
  std::filesystem::path root_;
  std::filesystem::path previous_;
};
