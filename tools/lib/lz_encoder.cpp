/*
 * Compresses a byte buffer into an LZ block, and also builds blocks token by token. lz_encode
 * picks an escape byte and walks the input with hash chains to find earlier repeats. It emits each
 * position either as a literal, with the escape byte doubled, or as a match token written by
 * match_writer. match_writer remembers the last distance so that a following match can use the
 * "previous plus one" code. Both lz_encode and lz_block_builder::finish lay out the same 9-byte
 * header: the decompressed size and the total block size as 32-bit little-endian values, then the
 * escape byte.
 */
#include "tools/lib/lz_encoder.h"

#include <algorithm>
#include <array>
#include <limits>

namespace pack {
namespace {

constexpr size_t min_match = 4;
// The extension byte holds (length - 4) >> 5, so 8195 gives 8191 >> 5 = 255, the largest length
// one extra byte can carry.
constexpr size_t max_match = 8195;
// A 3-byte field stores distance - 1, so 1 << 24 is the farthest distance it can hold.
constexpr size_t max_distance = 1u << 24;
constexpr size_t hash_bits = 16;

// Reads four bytes, so callers must have at least four left; the multiply mixes them and the top
// hash_bits bits index the 65536 head slots.
uint32_t hash4(const uint8_t* p) {
  const uint32_t v = uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
  return (v * 2654435761u) >> (32 - hash_bits);
}

// The field stores distance - 1: distance 256 fits one byte as 255, while distance 257 needs two.
size_t field_bytes_for(size_t distance) {
  if (distance <= 256) return 1;
  if (distance <= 65536) return 2;
  return 3;
}

void put_le(std::vector<uint8_t>& out, uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// Writes the code byte d as the escape rule wants it (codes at or above the
// escape are raised by one).
void put_code(std::vector<uint8_t>& out, uint8_t escape, unsigned d) {
  out.push_back(static_cast<uint8_t>(d >= escape ? d + 1 : d));
}

// Writes match tokens into out and keeps previous, the distance of the last match written,
// starting at 0.
struct match_writer {
  std::vector<uint8_t>& out;
  uint8_t escape;
  size_t previous = 0;

  // Bytes the token for (length, distance) takes.
  size_t cost(size_t length, size_t distance) const {
    // Lengths 4 to 35 fit in the code byte's five low bits; longer ones add the extension byte.
    const size_t extra = (length - min_match) >= 32 ? 1 : 0;
    // Unlike write, this assumes the previous-distance code is allowed: with previous 100, length
    // 10 at distance 101 costs 2 bytes.
    const bool reuse = distance == previous + 1 && !(extra && ((length - min_match) & 31) == 31);
    return 2 + extra + (reuse ? 0 : field_bytes_for(distance));
  }

  void write(size_t length, size_t distance, bool allow_previous) {
    const size_t l = length - min_match;
    const bool extended = l >= 32;
    const unsigned low = static_cast<unsigned>(l & 31);
    // Codes 0 to 2 select a 1- to 3-byte distance field; 3 means previous distance plus one, with
    // no field.
    unsigned distance_code = 3;
    // Code 255 cannot be written (the codes run 0 to 254), so that
    // combination takes an explicit distance.
    const bool reuse = allow_previous && distance == previous + 1 && !(extended && low == 31);
    if (!reuse) distance_code = static_cast<unsigned>(field_bytes_for(distance) - 1);
    out.push_back(escape);
    // Bit layout is five length bits, the extended flag, then two distance-code bits; length 10 at
    // distance 200 gives (6 << 3) | 0 = 48 before the escape raise.
    put_code(out, escape, low << 3 | (extended ? 4u : 0u) | distance_code);
    if (extended) out.push_back(static_cast<uint8_t>(l >> 5));
    if (!reuse) put_le(out, distance - 1, static_cast<int>(distance_code + 1));
    // Recorded even after a reuse, so matches at distances 100, 101, 102 in a row keep using the
    // short code.
    previous = distance;
  }
};

}  // namespace

std::vector<uint8_t> lz_encode(const uint8_t* data, size_t size, const lz_options& options) {
  uint8_t escape = 0;
  if (options.escape >= 0) {
    escape = static_cast<uint8_t>(options.escape);
  } else {
    std::array<size_t, 256> counts{};
    for (size_t i = 0; i < size; ++i) ++counts[data[i]];
    // min_element returns the first minimum, so ties pick the lowest byte value.
    escape = static_cast<uint8_t>(std::min_element(counts.begin(), counts.end()) - counts.begin());
  }

  // Nine zero bytes hold the header's place until the sizes are known at the end.
  std::vector<uint8_t> out(9, 0);
  out.reserve(size + size / 8 + 16);
  match_writer writer{out, escape};
  // head holds the latest position for each hash, and chain links each position to the previous
  // one with the same hash; -1 ends a chain.
  std::vector<int64_t> head(size_t{1} << hash_bits, -1);
  std::vector<int64_t> chain(size, -1);
  auto insert = [&](size_t at) {
    // Positions with fewer than four bytes left have no hash and never enter the chains.
    if (at + min_match > size) return;
    const uint32_t h = hash4(data + at);
    chain[at] = head[h];
    head[h] = static_cast<int64_t>(at);
  };

  size_t i = 0;
  while (i < size) {
    size_t best_length = 0;
    size_t best_distance = 0;
    if (i + min_match <= size) {
      const size_t limit = std::min(max_match, size - i);
      int64_t candidate = head[hash4(data + i)];
      // Walks from the newest candidate backwards, trying at most max_chain of them; hash
      // collisions can yield candidates that match nothing.
      for (int tries = 0; candidate >= 0 && tries < options.max_chain; ++tries) {
        const size_t distance = i - static_cast<size_t>(candidate);
        if (distance > max_distance) break;
        size_t length = 0;
        while (length < limit && data[candidate + length] == data[i + length]) ++length;
        // Among equally long matches the cheaper token wins, such as one that can reuse the
        // previous distance.
        if (length > best_length ||
            (length == best_length && length >= min_match &&
             writer.cost(length, distance) < writer.cost(best_length, best_distance))) {
          best_length = length;
          best_distance = distance;
          // A match that reaches limit cannot be beaten, so the search stops.
          if (length == limit) break;
        }
        candidate = chain[static_cast<size_t>(candidate)];
      }
    }
    // A match is taken only if its token is shorter than the bytes it covers: without the
    // previous-distance code, length 4 at distance 100 costs 3 and is used, while at distance 300
    // it costs 4 and goes out as literals.
    if (best_length >= min_match && writer.cost(best_length, best_distance) < best_length) {
      writer.write(best_length, best_distance, options.previous_distance);
      // Every covered position enters the chains so that later matches can point into it.
      for (size_t k = 0; k < best_length; ++k) insert(i + k);
      i += best_length;
      continue;
    }
    out.push_back(data[i]);
    // A literal equal to the escape is doubled so it cannot be read as the start of a match token.
    if (data[i] == escape) out.push_back(escape);
    insert(i);
    ++i;
  }

  // The block size counts the header as well.
  const uint64_t block_size = out.size();
  for (int b = 0; b < 4; ++b) out[b] = static_cast<uint8_t>(size >> (8 * b));
  for (int b = 0; b < 4; ++b) out[4 + b] = static_cast<uint8_t>(block_size >> (8 * b));
  out[8] = escape;
  return out;
}

lz_block_builder& lz_block_builder::literal(uint8_t byte) {
  tokens_.push_back(byte);
  if (byte == escape_) tokens_.push_back(byte);
  return *this;
}

lz_block_builder& lz_block_builder::literals(const std::vector<uint8_t>& bytes) {
  for (uint8_t byte : bytes) literal(byte);
  return *this;
}

void lz_block_builder::code(unsigned length_code, bool extended, unsigned extension,
                            unsigned distance_code) {
  // Follows the same escape and code-byte rules as match_writer::write, but the caller picks every
  // field, so tests can form any combination.
  tokens_.push_back(escape_);
  put_code(tokens_, escape_, (length_code & 31u) << 3 | (extended ? 4u : 0u) | distance_code);
  if (extended) tokens_.push_back(static_cast<uint8_t>(extension));
}

// No cost check or previous-distance tracking is done; the token is written exactly as asked.
lz_block_builder& lz_block_builder::match(size_t length, size_t distance, int field_bytes) {
  const size_t l = length - min_match;
  code(static_cast<unsigned>(l & 31), l >= 32, static_cast<unsigned>(l >> 5),
       static_cast<unsigned>(field_bytes - 1));
  put_le(tokens_, distance - 1, field_bytes);
  return *this;
}

lz_block_builder& lz_block_builder::match_previous(size_t length) {
  const size_t l = length - min_match;
  code(static_cast<unsigned>(l & 31), l >= 32, static_cast<unsigned>(l >> 5), 3);
  return *this;
}

// Appended without escaping, so these bytes can form malformed tokens.
lz_block_builder& lz_block_builder::raw(const std::vector<uint8_t>& bytes) {
  tokens_.insert(tokens_.end(), bytes.begin(), bytes.end());
  return *this;
}

std::vector<uint8_t> lz_block_builder::finish(uint32_t decompressed_size) const {
  std::vector<uint8_t> out;
  put_le(out, decompressed_size, 4);
  // The total size is the 9 header bytes plus the tokens.
  put_le(out, 9 + tokens_.size(), 4);
  out.push_back(escape_);
  out.insert(out.end(), tokens_.begin(), tokens_.end());
  return out;
}

}  // namespace pack
