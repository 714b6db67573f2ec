/*
 * Reads and writes the save record's little-endian 32-bit fields and derives the two integrity
 * words from the progress bytes between the magic and those words.
 */
#include "actors/save_layout.h"

namespace save_layout {

// Byte at + i supplies bits 8i to 8i + 7, so bytes 01 00 00 00 read as 1; at + 3 must lie inside
// the record.
int32_t get_int(const record& bytes, std::size_t at) {
  uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) value |= uint32_t{bytes[at + i]} << (8 * i);
  return static_cast<int32_t>(value);
}

void put_int(record& bytes, std::size_t at, int32_t value) {
  const auto bits = static_cast<uint32_t>(value);
  for (std::size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(bits >> (8 * i));
}

std::array<uint32_t, 2> checksums(const record& bytes) {
  // An order-sensitive byte hash and a position-weighted sum: two unlike
  // functions, so a hand edit rarely keeps both.
  uint32_t hash = 2166136261u;
  uint32_t weighted = 0x5a17c3e9u;
  // The range runs from techniques_at (11) up to but not including integrity_at (1659), so neither
  // the magic nor the stored words feed their own checksums.
  for (std::size_t i = techniques_at; i < integrity_at; ++i) {
    hash = (hash ^ bytes[i]) * 16777619u;
    weighted += (static_cast<uint32_t>(i) * 2654435761u) ^ (uint32_t{bytes[i]} * 40503u);
    weighted = (weighted << 5) | (weighted >> 27);
  }
  return {hash, weighted};
}

std::array<int32_t, 2> integrity_words(const record& bytes) {
  const auto sums = checksums(bytes);
  return {static_cast<int32_t>(~sums[0]), static_cast<int32_t>(~sums[1])};
}

}  // namespace save_layout
