#include "archive/lz.h"

#include <algorithm>
#include <cstring>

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
  size_t chunk = distance;
  while (length > chunk) {
    std::memcpy(out, from, chunk);
    out += chunk;
    length -= chunk;
    chunk *= 2;
  }
  std::memcpy(out, from, length);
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
    // A run of literals up to the next escape.
    const auto* next_escape = static_cast<const uint8_t*>(std::memchr(in, escape, in_end - in));
    const uint8_t* run_end = next_escape ? next_escape : in_end;
    size_t run = static_cast<size_t>(run_end - in);
    if (run > static_cast<size_t>(out_end - out)) {
      run = static_cast<size_t>(out_end - out);
      stopped = true;
    }
    std::memcpy(out, in, run);
    out += run;
    in += run;
    if (stopped || !next_escape) break;

    // The escape begins a token of at least two bytes.
    if (in_end - in < 2) {
      stopped = true;
      break;
    }
    unsigned code = in[1];
    if (code == escape) {
      if (out == out_end) {
        stopped = true;
        break;
      }
      *out++ = escape;
      in += 2;
      continue;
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
