// The archive key of this build and the fixed bytes of its key schedule.
// The key string is a build setting (CMake cache variable QM_ARCHIVE_KEY);
// this header is the one place that reads it. Archives written with another
// key or another set of transforms fail the magic check and are not opened.
#pragma once

#include <array>
#include <cstdint>

#ifndef QM_ARCHIVE_KEY
#error "QM_ARCHIVE_KEY must be defined by the build (a 14-letter lowercase string)"
#endif

inline constexpr char archive_key_string[] = QM_ARCHIVE_KEY;

namespace archive_key_detail {
constexpr bool is_fourteen_lowercase_letters(const char* text, unsigned length) {
  if (length != 15 || text[14] != '\0') return false;
  for (unsigned i = 0; i < 14; ++i) {
    if (text[i] < 'a' || text[i] > 'z') return false;
  }
  return true;
}
}  // namespace archive_key_detail

static_assert(archive_key_detail::is_fourteen_lowercase_letters(archive_key_string,
                                                                sizeof archive_key_string),
              "QM_ARCHIVE_KEY must be exactly 14 lowercase letters a-z");

// Every key byte comes from the key string; without one, from this fill.
inline constexpr uint8_t archive_no_key_fill = 0x6B;
// The key tried when the magic fails under the set key (no transform).
inline constexpr uint8_t archive_second_chance_fill = 0xC3;

// One per-position transform, applied in this order: complement, swap the
// nibbles, rotate left, XOR.
struct archive_key_transform {
  bool complement = false;
  bool swap_nibbles = false;
  uint8_t rotate_left = 0;  // 0..7
  uint8_t xor_with = 0;
};

inline constexpr std::array<archive_key_transform, 12> archive_key_transforms{{
    {true, false, 0, 0x00},
    {false, true, 0, 0x00},
    {false, false, 3, 0x00},
    {false, false, 0, 0x5A},
    {true, true, 0, 0x00},
    {false, false, 5, 0x93},
    {false, true, 0, 0x2C},
    {true, false, 1, 0x00},
    {false, true, 6, 0x00},
    {true, true, 2, 0xE1},
    {false, false, 0, 0x7F},
    {true, false, 4, 0x36},
}};
