#include "archive/lz.h"

#include <algorithm>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Copies length bytes from distance bytes back. A distance shorter than the
// length repeats the last distance bytes; the copy doubles its chunk so that
// each memcpy reads only bytes already written.
inline void copy_match(uint8_t* out, size_t distance, size_t length) {
  const uint8_t* from = out - distance;
  if (distance >= length) {
    std::memcpy(out, from, length);
    return;
  }
  if (distance == 1) {
    std::memset(out, *from, length);
    return;
  }
  size_t chunk = distance;
  while (length > chunk) {
    std::memcpy(out, from, chunk);
    out += chunk;
    length -= chunk;
    chunk *= 2;
  }
  std::memcpy(out, from, length);
}

struct literal_run {
  size_t consumed = 0;    // block bytes taken
  size_t produced = 0;    // output bytes written
  bool at_token = false;  // it stopped on an escape that is not an escaped escape
};

// The literals from `in` on, with the escaped escapes among them, up to the
// escape of a match: at most `left` block bytes and `room` output bytes.
// Nothing past what it produced is written, unless the block holds so much
// more that a whole decode writes over it again.
literal_run copy_literals(const uint8_t* in, size_t left, size_t room, uint8_t escape,
                          uint8_t* out) {
  size_t src = 0;
  size_t dst = 0;
#if defined(__SSE2__)
  // 48 bytes at a time; when one of them is an escape, all 48 are still
  // stored if the block holds enough after them to decode over the rest.
  constexpr size_t stretch = 48;
  constexpr size_t spare = 2 * stretch;  // block bytes that decode to 48 or more
  const __m128i escapes = _mm_set1_epi8(static_cast<char>(escape));
  auto escapes_in = [&](__m128i bytes) {
    return static_cast<uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, escapes))));
  };
  while (src + stretch <= left && dst + stretch <= room) {
    const auto* from = reinterpret_cast<const __m128i*>(in + src);
    const __m128i a = _mm_loadu_si128(from);
    const __m128i b = _mm_loadu_si128(from + 1);
    const __m128i c = _mm_loadu_si128(from + 2);
    const uint64_t found = escapes_in(a) | escapes_in(b) << 16 | escapes_in(c) << 32;
    if (found != 0 && left - src < stretch + spare) break;  // the last ones one by one
    auto* to = reinterpret_cast<__m128i*>(out + dst);
    _mm_storeu_si128(to, a);
    _mm_storeu_si128(to + 1, b);
    _mm_storeu_si128(to + 2, c);
    if (found == 0) {
      src += stretch;
      dst += stretch;
      continue;
    }
    const size_t before = static_cast<size_t>(__builtin_ctzll(found));
    if (in[src + before + 1] != escape) return {src + before, dst + before, true};
    // An escaped escape: the escape byte itself is already in place.
    src += before + 2;
    dst += before + 1;
  }
#endif
  while (src < left && dst < room) {
    if (in[src] != escape) {
      out[dst++] = in[src++];
      continue;
    }
    if (left - src < 2 || in[src + 1] != escape) return {src, dst, true};
    out[dst++] = escape;
    src += 2;
  }
  // Out of room with block bytes left: an escape there still begins a token.
  return {src, dst, src < left && in[src] == escape};
}

}  // namespace

bool archive_lz_read_header(const uint8_t* block, size_t block_capacity, ArchiveLzHeader& header) {
  if (!block || block_capacity < archive_lz_header_size) return false;
  header.decompressed_size = static_cast<uint32_t>(block[0]) | static_cast<uint32_t>(block[1]) << 8 |
                             static_cast<uint32_t>(block[2]) << 16 |
                             static_cast<uint32_t>(block[3]) << 24;
  header.block_size = static_cast<uint32_t>(block[4]) | static_cast<uint32_t>(block[5]) << 8 |
                      static_cast<uint32_t>(block[6]) << 16 | static_cast<uint32_t>(block[7]) << 24;
  header.escape = block[8];
  return true;
}

uint32_t archive_lz_decode(const uint8_t* block, size_t block_capacity, uint8_t* output,
                           size_t output_capacity, ArchiveLzResult* result) {
  ArchiveLzResult outcome;
  ArchiveLzHeader header;
  if (!archive_lz_read_header(block, block_capacity, header)) {
    if (result) *result = outcome;
    return 0;
  }
  if (!output) {
    if (result) *result = outcome;
    return header.decompressed_size;
  }

  const uint8_t escape = header.escape;
  const size_t stated = header.block_size >= archive_lz_header_size
                            ? header.block_size - archive_lz_header_size
                            : 0;
  const size_t available = std::min(stated, block_capacity - archive_lz_header_size);
  const uint8_t* in = block + archive_lz_header_size;
  const uint8_t* const in_end = in + available;
  uint8_t* out = output;
  uint8_t* const out_end = output + std::min<size_t>(header.decompressed_size, output_capacity);
  size_t previous_distance = 0;
  bool stopped = header.block_size < archive_lz_header_size;

  while (!stopped && in < in_end) {
    // A run of literals (and escaped escapes) up to the next match.
    const literal_run run = copy_literals(in, static_cast<size_t>(in_end - in),
                                          static_cast<size_t>(out_end - out), escape, out);
    out += run.produced;
    in += run.consumed;
    if (in == in_end) break;
    if (!run.at_token) {  // the output is full before the block ends
      stopped = true;
      break;
    }

    // The escape begins a token of at least two bytes.
    if (in_end - in < 2) {
      stopped = true;
      break;
    }
    unsigned code = in[1];
    if (code == escape) {  // an escaped escape with no room left for it
      stopped = true;
      break;
    }
    if (code > escape) --code;
    const size_t extension = (code & 4u) ? 1 : 0;
    static constexpr size_t distance_bytes[4] = {1, 2, 3, 0};
    const size_t field = distance_bytes[code & 3u];
    if (static_cast<size_t>(in_end - in) < 2 + extension + field) {
      stopped = true;
      break;
    }
    size_t length = code >> 3;
    if (extension) length |= static_cast<size_t>(in[2]) << 5;
    length += 4;
    const uint8_t* distance_at = in + 2 + extension;
    size_t distance = 0;
    if (field == 0) {
      distance = previous_distance + 1;
    } else {
      for (size_t i = 0; i < field; ++i) distance |= static_cast<size_t>(distance_at[i]) << (8 * i);
      distance += 1;
    }
    previous_distance = distance;
    if (distance > static_cast<size_t>(out - output) ||
        length > static_cast<size_t>(out_end - out)) {
      stopped = true;
      break;
    }
    copy_match(out, distance, length);
    out += length;
    in += 2 + extension + field;
  }

  outcome.produced = static_cast<uint64_t>(out - output);
  outcome.complete = !stopped && in == in_end && available == stated;
  if (result) *result = outcome;
  return header.decompressed_size;
}
