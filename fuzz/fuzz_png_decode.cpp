// libFuzzer target: turning a PNG file's bytes into texture words, as a
// picture is loaded, and sizing it without pixels, as the mode without
// raster does. Room for the pixels is asked only for a picture whose size
// the file can hold, and the decode writes only inside the rows it is given;
// those lie apart (a pitch longer than the row, as a texture's may be) with
// marked bytes between and after them. Each input is tried as it is and,
// since hardly any change to a chunk keeps its CRC, once more with the CRC
// of every whole chunk made right.
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/internal.h"

namespace {

constexpr int max_side = 16384;
// Deflate packs at most 1032 bytes into one.
constexpr uint64_t max_inflate_ratio = 1032;
// Bigger pictures get no room, as when the renderer cannot make the
// texture, which keeps each input quick.
constexpr uint64_t most_pixels = uint64_t{1} << 22;
constexpr size_t gap_words = 3;
constexpr uint32_t mark = 0xA5C3E1F7u;

// The fewest stored bytes a picture of this size takes: one bit a pixel and
// a filter byte a row.
bool fits_file(int width, int height, size_t file_size) {
  const uint64_t row_bytes = (static_cast<uint64_t>(width) + 7) / 8 + 1;
  return row_bytes * static_cast<uint64_t>(height) <= max_inflate_ratio * file_size;
}

struct room_log {
  bool asked = false;
  int width = 0;
  int height = 0;
  size_t pitch_words = 0;
  std::vector<uint32_t> words;
};

bool marks_intact(const room_log& room) {
  const size_t row_words = static_cast<size_t>(room.width);
  for (size_t y = 0; y < static_cast<size_t>(room.height); ++y) {
    for (size_t i = row_words; i < room.pitch_words; ++i) {
      if (room.words[y * room.pitch_words + i] != mark) return false;
    }
  }
  for (size_t i = static_cast<size_t>(room.height) * room.pitch_words; i < room.words.size(); ++i) {
    if (room.words[i] != mark) return false;
  }
  return true;
}

bool any_translucent(const room_log& room) {
  for (size_t y = 0; y < static_cast<size_t>(room.height); ++y) {
    for (size_t x = 0; x < static_cast<size_t>(room.width); ++x) {
      if ((room.words[y * room.pitch_words + x] >> 24) != 0xFF) return true;
    }
  }
  return false;
}

uint32_t be32(const uint8_t* at) {
  return uint32_t{at[0]} << 24 | uint32_t{at[1]} << 16 | uint32_t{at[2]} << 8 | at[3];
}

// The file with the CRC of every chunk that lies whole in it recomputed.
std::vector<uint8_t> with_right_crcs(const uint8_t* data, size_t size) {
  std::vector<uint8_t> bytes(data, data + size);
  constexpr size_t signature = 8;
  size_t at = signature;
  while (at + 12 <= size && be32(&bytes[at]) <= size - at - 12) {
    const size_t length = be32(&bytes[at]);
    const uint32_t crc = static_cast<uint32_t>(crc32(0, &bytes[at + 4], static_cast<uInt>(length + 4)));
    for (size_t i = 0; i < 4; ++i) bytes[at + 8 + length + i] = static_cast<uint8_t>(crc >> (24 - 8 * i));
    at += 12 + length;
  }
  return bytes;
}

void check(const uint8_t* data, size_t size) {
  int sized_width = 0, sized_height = 0;
  const bool sized = platform_internal::read_png_size(data, size, sized_width, sized_height);

  room_log room;
  auto room_for = [&](int width, int height) -> platform_internal::pixel_room {
    if (room.asked || width < 1 || height < 1 || width > max_side || height > max_side ||
        !fits_file(width, height, size)) {
      std::abort();
    }
    room.asked = true;
    room.width = width;
    room.height = height;
    if (static_cast<uint64_t>(width) * static_cast<uint64_t>(height) > most_pixels) return {};
    room.pitch_words = static_cast<size_t>(width) + gap_words;
    room.words.assign(room.pitch_words * static_cast<size_t>(height) + gap_words, mark);
    return {room.words.data(), room.pitch_words * 4};
  };
  platform_internal::decoded_picture decoded;
  const bool done = platform_internal::decode_png(data, size, room_for, decoded);

  // Both paths size a picture alike: a file that gets room has a size that
  // reads, and the same one.
  if (room.asked && (!sized || room.width != sized_width || room.height != sized_height)) std::abort();
  if (!done) {
    if (!room.words.empty() && !marks_intact(room)) std::abort();
    return;
  }
  if (room.words.empty() || decoded.width != room.width || decoded.height != room.height) std::abort();
  if (!marks_intact(room) || decoded.has_alpha != any_translucent(room)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  check(data, size);
  const std::vector<uint8_t> mended = with_right_crcs(data, size);
  if (!std::equal(mended.begin(), mended.end(), data)) check(mended.data(), mended.size());
  return 0;
}
