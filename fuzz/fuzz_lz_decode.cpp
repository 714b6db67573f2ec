// libFuzzer target: the LZ decoder against a plain byte-by-byte model.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "archive/lz.h"

namespace {

// The token rules one byte at a time, with the same bounds.
uint64_t model_decode(const uint8_t* block, size_t capacity, std::vector<uint8_t>& out, bool& complete) {
  complete = false;
  if (capacity < 9) return 0;
  // The header is little-endian: 4 bytes of output size, 4 bytes of stated block length, then the
  // escape byte.
  const uint32_t size = block[0] | block[1] << 8 | block[2] << 16 | uint32_t{block[3]} << 24;
  const uint32_t stated = block[4] | block[5] << 8 | block[6] << 16 | uint32_t{block[7]} << 24;
  const uint8_t escape = block[8];
  if (stated < 9) return 0;
  // Reading stops at the smaller of the stated length and the buffer, but a cut-short block never
  // counts as complete.
  const size_t end = stated <= capacity ? stated : capacity;
  size_t at = 9;
  size_t previous = 0;
  while (at < end) {
    const uint8_t c = block[at];
    if (c != escape) {
      if (out.size() >= size) return out.size();
      out.push_back(c);
      at += 1;
      continue;
    }
    if (at + 1 >= end) return out.size();
    unsigned d = block[at + 1];
    // The escape byte twice in a row gives one literal escape byte.
    if (d == escape) {
      if (out.size() >= size) return out.size();
      out.push_back(escape);
      at += 2;
      continue;
    }
    // Codes above the escape move down one, so the escape value itself is never a code.
    if (d > escape) --d;
    // The low two bits 0, 1 and 2 give a distance field of 1, 2 or 3 bytes, and 3 gives none. For
    // example, d = 13 gives a two-byte field and an extra length byte, so need is 5.
    const size_t field = (d & 3) == 3 ? 0 : (d & 3) + 1;
    const size_t need = 2 + ((d & 4) ? 1 : 0) + field;
    if (at + need > end) return out.size();
    size_t length = d >> 3;
    if (d & 4) length |= size_t{block[at + 2]} << 5;
    length += 4;
    size_t distance = 0;
    const size_t field_at = at + 2 + ((d & 4) ? 1 : 0);
    for (size_t i = 0; i < field; ++i) distance |= size_t{block[field_at + i]} << (8 * i);
    // Without a field the distance is one more than the previous one.
    distance = field == 0 ? previous + 1 : distance + 1;
    previous = distance;
    if (distance > out.size() || out.size() + length > size) return out.size();
    // The copy is byte by byte, so a distance shorter than the length repeats bytes just written.
    for (size_t i = 0; i < length; ++i) out.push_back(out[out.size() - distance]);
    at += need;
  }
  complete = stated <= capacity;
  return out.size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Inputs too short for a header only have to be decoded without crashing.
  if (size < 9) {
    archive_lz_decode(data, size, nullptr, 0);
    return 0;
  }
  // Keep the output small enough to fuzz quickly.
  std::vector<uint8_t> block(data, data + size);
  // With no output, the call returns the room it wants. Above 65536 the wanted size is cut to its
  // low 16 bits and written over the size field, so the model sees the same size.
  uint32_t wanted = archive_lz_decode(block.data(), block.size(), nullptr, 0);
  if (wanted > (1u << 16)) {
    wanted &= 0xFFFF;
    std::memcpy(block.data(), &wanted, 4);
  }
  if (wanted == 0) return 0;
  std::vector<uint8_t> expected;
  bool complete = false;
  model_decode(block.data(), block.size(), expected, complete);
  // Both literal copies, the wide one where the processor has it.
  for (bool wide : {true, false}) {
    archive_lz_allow_wide_literals(wide);
    std::vector<uint8_t> output(wanted);
    ArchiveLzResult result;
    archive_lz_decode(block.data(), block.size(), output.data(), output.size(), &result);
    // Any difference in the count, the completeness or the bytes between decoder and model stops
    // the run.
    if (result.produced != expected.size() || result.complete != complete ||
        (!expected.empty() && std::memcmp(output.data(), expected.data(), expected.size()) != 0)) {
      std::abort();
    }
  }
  return 0;
}
