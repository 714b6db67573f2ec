// The per-file compression of asset archives: an LZ77 variant with an escape
// byte chosen per block. A block is a 9-byte header followed by its tokens.
#pragma once

#include <cstddef>
#include <cstdint>

#include "archive/format.h"

inline constexpr size_t archive_lz_header_size = 9;

struct ArchiveLzHeader {
  uint32_t decompressed_size = 0;
  uint32_t block_size = 0;  // the whole block, these 9 header bytes included
  uint8_t escape = 0;
};

// How a decode ended.
struct ArchiveLzResult {
  bool complete = false;  // every token inside the block, exactly to its end
  uint64_t produced = 0;  // output bytes written
};

// False when fewer than 9 bytes are given.
bool archive_lz_read_header(const uint8_t* block, size_t block_capacity, ArchiveLzHeader& header);

// Decodes a descrambled block into output and returns its decompressed_size
// (with output null, only the header is read). Decoding never reads past
// block_size nor block_capacity, never writes past decompressed_size nor
// output_capacity and never copies from before the output; a token that
// would do so ends decoding, and result->complete stays false.
uint32_t archive_lz_decode(const uint8_t* block, size_t block_capacity, uint8_t* output,
                           size_t output_capacity, ArchiveLzResult* result = nullptr);

// The same for a block still scrambled, descrambled as it is read: block
// byte i has the scrambling position `position + i`.
bool archive_lz_read_scrambled_header(const uint8_t* block, size_t block_capacity,
                                      uint64_t position, const archive_key& key,
                                      ArchiveLzHeader& header);
uint32_t archive_lz_decode_scrambled(const uint8_t* block, size_t block_capacity, uint64_t position,
                                     const archive_key& key, uint8_t* output,
                                     size_t output_capacity, ArchiveLzResult* result = nullptr);

// Whether literals are copied 64 bytes at a time where the processor can
// (on by default); off, the narrower copy runs alone. Both decode alike.
void archive_lz_allow_wide_literals(bool allowed);
bool archive_lz_uses_wide_literals();
