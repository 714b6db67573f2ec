// An encoder for the archives' LZ blocks, for tests and the packing tool.
// It shares no code with the game's decoder.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace pack {

struct lz_options {
  int escape = -1;           // -1: the least frequent byte of the data
  int max_chain = 48;        // match candidates tried per position
  bool previous_distance = true;  // use the "previous distance plus one" code
};

// A whole block: 9-byte header and tokens.
std::vector<uint8_t> lz_encode(const uint8_t* data, size_t size, const lz_options& options = {});
inline std::vector<uint8_t> lz_encode(const std::vector<uint8_t>& data, const lz_options& options = {}) {
  return lz_encode(data.data(), data.size(), options);
}

// Writes blocks token by token, for tests that need exact tokens.
class lz_block_builder {
 public:
  explicit lz_block_builder(uint8_t escape) : escape_(escape) {}
  // A literal (an escape byte is written twice).
  lz_block_builder& literal(uint8_t byte);
  lz_block_builder& literals(const std::vector<uint8_t>& bytes);
  // A match with an explicit distance field of field_bytes (1, 2 or 3).
  lz_block_builder& match(size_t length, size_t distance, int field_bytes);
  // A match with the "previous distance plus one" code (no distance field).
  lz_block_builder& match_previous(size_t length);
  // Bytes as they are, for damaged blocks.
  lz_block_builder& raw(const std::vector<uint8_t>& bytes);
  // The block with its header; decompressed_size as given.
  std::vector<uint8_t> finish(uint32_t decompressed_size) const;

 private:
  void code(unsigned length_code, bool extended, unsigned extension, unsigned distance_code);
  uint8_t escape_;
  std::vector<uint8_t> tokens_;
};

}  // namespace pack
