/*
 * Tests the LZ block decoder against hand-built blocks, the pack encoder and random blocks. A
 * block holds a 4-byte decompressed size, a 4-byte block size that counts the 9-byte header, an
 * escape byte, and then tokens. Any other byte is a literal, the escape twice is a literal escape,
 * and the escape followed by a code byte starts a match. decode() and expect_decodes_to() also run
 * each block scrambled by archive_xor and require the same bytes, result and return value. Guard
 * bytes of 0xCC past the output must stay untouched.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "archive/lz.h"
#include "tools/lib/lz_encoder.h"

namespace {

// Decodes a block into an output of its decompressed size, with guard bytes
// after it that must stay untouched.
struct decoded {
  std::vector<uint8_t> bytes;
  ArchiveLzResult result;
  // This is what archive_lz_decode returned: the header's decompressed size, even when fewer bytes
  // were produced.
  uint32_t returned = 0;
  // False when any of the 16 bytes after the decompressed size changed.
  bool guard_intact = true;
};

// The block scrambled as an archive stores it, from a scrambling position
// at each phase of the key (and one past 4 GiB), decodes exactly as the
// block itself: the same bytes, guard, result and return value.
void expect_scrambled_decode_agrees(const std::vector<uint8_t>& block, size_t capacity,
                                    const std::vector<uint8_t>& plain_output,
                                    const ArchiveLzResult& plain_result, uint32_t plain_returned) {
  archive_key key{};
  archive_key_schedule("scrambled-decode-test", key);
  // 19 and 2^32 + 3 both fall on phase 7 of the 12-byte key, so the last one differs only in
  // needing a 64-bit position. Cut to 32 bits, it would start at phase 3.
  for (uint64_t position : {uint64_t{0}, uint64_t{5}, uint64_t{11}, uint64_t{19}, (uint64_t{1} << 32) + 3}) {
    std::vector<uint8_t> scrambled = block;
    archive_xor(scrambled.data(), scrambled.size(), position, key);
    ArchiveLzHeader header;
    // Headers are compared only where the plain block's header reads. Blocks whose header fails
    // still go through the decode comparison.
    if (archive_lz_read_header(block.data(), block.size(), header)) {
      ArchiveLzHeader read;
      ASSERT_TRUE(archive_lz_read_scrambled_header(scrambled.data(), scrambled.size(), position, key, read));
      EXPECT_EQ(read.decompressed_size, header.decompressed_size);
      EXPECT_EQ(read.block_size, header.block_size);
      EXPECT_EQ(read.escape, header.escape);
    }
    // plain_output includes the caller's guard bytes, so the scrambled decode must leave the same
    // bytes past capacity untouched.
    std::vector<uint8_t> output(plain_output.size(), 0xCC);
    ArchiveLzResult result;
    const uint32_t returned = archive_lz_decode_scrambled(scrambled.data(), scrambled.size(), position, key,
                                                          output.data(), capacity, &result);
    EXPECT_EQ(returned, plain_returned) << "position " << position;
    EXPECT_EQ(result.complete, plain_result.complete) << "position " << position;
    EXPECT_EQ(result.produced, plain_result.produced) << "position " << position;
    EXPECT_TRUE(output == plain_output) << "position " << position;
  }
}

decoded decode(const std::vector<uint8_t>& block) {
  decoded out;
  // A null output with capacity 0 only returns the decompressed size from the header.
  const uint32_t size = archive_lz_decode(block.data(), block.size(), nullptr, 0);
  std::vector<uint8_t> buffer(size + 16, 0xCC);
  out.returned = archive_lz_decode(block.data(), block.size(), buffer.data(), size, &out.result);
  for (size_t i = size; i < buffer.size(); ++i) out.guard_intact = out.guard_intact && buffer[i] == 0xCC;
  expect_scrambled_decode_agrees(block, size, buffer, out.result, out.returned);
  // Trimmed only after the scrambled comparison, which needs the guard bytes too.
  buffer.resize(size);
  out.bytes = buffer;
  return out;
}

// Both sizes are written little-endian, and block_size = 9 + tokens, so 3 tokens give 12.
std::vector<uint8_t> block_of(uint32_t decompressed, uint8_t escape, std::vector<uint8_t> tokens) {
  std::vector<uint8_t> block = {
      static_cast<uint8_t>(decompressed), static_cast<uint8_t>(decompressed >> 8),
      static_cast<uint8_t>(decompressed >> 16), static_cast<uint8_t>(decompressed >> 24)};
  const uint32_t size = static_cast<uint32_t>(9 + tokens.size());
  for (int i = 0; i < 4; ++i) block.push_back(static_cast<uint8_t>(size >> (8 * i)));
  block.push_back(escape);
  block.insert(block.end(), tokens.begin(), tokens.end());
  return block;
}

}  // namespace

// A code byte gives the length as (code >> 3) + 4. Low bits 0 read one distance byte holding
// distance - 1, so F0 00 01 after AB copies 4 bytes from 2 back. Low bits 3 read no distance byte
// and use the previous distance plus one, starting from 0. So after abcdef and a distance-5 match,
// code 3 copies e f b c from 6 back. With escape 0x00 the pair 00 00 is a literal.
TEST(ArchiveLz, WorkedExamples) {
  const struct {
    const char* name;
    uint8_t escape;
    std::vector<uint8_t> tokens;
    std::vector<uint8_t> expected;
  } cases[] = {
      {"escaped escape", 0xF0, {0x41, 0x42, 0xF0, 0xF0, 0x43}, {0x41, 0x42, 0xF0, 0x43}},
      {"match of 4 at distance 2", 0xF0, {0x41, 0x42, 0xF0, 0x00, 0x01}, {0x41, 0x42, 0x41, 0x42, 0x41, 0x42}},
      {"escape 0: code 1 is lowered to 0", 0x00, {0x41, 0x42, 0x00, 0x01, 0x01},
       {0x41, 0x42, 0x41, 0x42, 0x41, 0x42}},
      {"first code-3 match has distance 1", 0xF0, {0x41, 0xF0, 0x03}, {0x41, 0x41, 0x41, 0x41, 0x41}},
      {"code-3 after distance 5 uses 6", 0xF0,
       {'a', 'b', 'c', 'd', 'e', 'f', 0xF0, 0x00, 0x04, 0xF0, 0x03},
       {'a', 'b', 'c', 'd', 'e', 'f', 'b', 'c', 'd', 'e', 'e', 'f', 'b', 'c'}},
  };
  for (const auto& c : cases) {
    const auto out = decode(block_of(static_cast<uint32_t>(c.expected.size()), c.escape, c.tokens));
    EXPECT_EQ(out.bytes, c.expected) << c.name;
    EXPECT_TRUE(out.result.complete) << c.name;
    EXPECT_EQ(out.returned, c.expected.size()) << c.name;
  }
}

TEST(ArchiveLz, LengthExtensionGivesSixtyNine) {
  // Code 0x0C: bit 2 set, d >> 3 = 1, then x = 2: L = (1 | 64) + 4 = 69.
  const auto out = decode(block_of(70, 0xF0, {0x41, 0xF0, 0x0C, 0x02, 0x00}));
  EXPECT_TRUE(out.result.complete);
  // Distance 1 comes from the trailing 0x00 byte, so 0x41 plus 69 copies of it gives the 70 bytes.
  EXPECT_EQ(out.bytes, std::vector<uint8_t>(70, 0x41));
}

TEST(ArchiveLz, NullOutputAndEmptyBlock) {
  const auto block = block_of(1234, 0x10, {});  // block_size 9
  EXPECT_EQ(archive_lz_decode(block.data(), block.size(), nullptr, 0), 1234u);
  std::vector<uint8_t> output(1234, 0x5A);
  ArchiveLzResult result;
  // Empty tokens write nothing, yet the return is still the header's 1234 and the buffer keeps its
  // 0x5A bytes.
  EXPECT_EQ(archive_lz_decode(block.data(), block.size(), output.data(), output.size(), &result), 1234u);
  EXPECT_EQ(result.produced, 0u);
  EXPECT_EQ(output, std::vector<uint8_t>(1234, 0x5A));
}

TEST(ArchiveLz, EveryLengthAndDistanceClass) {
  // 4 is the shortest match, and 35 = 31 + 4 is the longest without a length byte. 36 is the first
  // that needs one, and 8195 = (255 * 32 + 31) + 4 is the longest with one.
  const size_t lengths[] = {4, 35, 36, 100, 8195};
  const struct {
    size_t distance;
    int field;
  } distances[] = {{1, 1}, {256, 1}, {257, 2}, {65536, 2}, {65537, 3}, {16777216, 3}};
  for (const auto& d : distances) {
    std::vector<uint8_t> prefix(d.distance);
    // Bytes stay below 0x80, so none equals the escape 0xFE. The i / 251 step breaks the 128-byte
    // period of i * 7, so a copy from the wrong distance yields other bytes.
    for (size_t i = 0; i < prefix.size(); ++i) prefix[i] = static_cast<uint8_t>((i * 7 + i / 251) & 0x7F);
    for (size_t length : lengths) {
      if (d.distance > 65537 && length != 36) continue;  // one length is enough at 16 MiB
      pack::lz_block_builder builder(0xFE);
      builder.literals(prefix).match(length, d.distance, d.field);
      std::vector<uint8_t> expected = prefix;
      // Bytes are appended one by one, so a length past the distance repeats bytes this same match
      // has just copied.
      for (size_t i = 0; i < length; ++i) expected.push_back(expected[expected.size() - d.distance]);
      const auto out = decode(builder.finish(static_cast<uint32_t>(expected.size())));
      ASSERT_TRUE(out.result.complete) << length << " at " << d.distance;
      ASSERT_TRUE(out.bytes == expected) << length << " at " << d.distance;
    }
  }
}

TEST(ArchiveLz, PreviousDistancePlusOneChains) {
  // Distances 3, then 4, then 5 through the code without a distance field.
  pack::lz_block_builder builder(0xFF);
  // match(5, 3, 1) sets distance 3, and each match_previous then adds one, giving 4 and 5, as the
  // copies below repeat.
  builder.literals({1, 2, 3, 4, 5, 6}).match(5, 3, 1).match_previous(6).match_previous(40);
  std::vector<uint8_t> expected = {1, 2, 3, 4, 5, 6};
  auto copy = [&](size_t length, size_t distance) {
    for (size_t i = 0; i < length; ++i) expected.push_back(expected[expected.size() - distance]);
  };
  copy(5, 3);
  copy(6, 4);
  copy(40, 5);
  const auto out = decode(builder.finish(static_cast<uint32_t>(expected.size())));
  EXPECT_TRUE(out.result.complete);
  EXPECT_EQ(out.bytes, expected);
}

// The blocks break in these ways: distance 6 from 1 byte of output, code 0x40 asking 12 bytes
// after 2 into 6, four literals into 2, an escape with no code, code 0x02 with its distance field
// cut short, and code 0x0C with no length byte. Each must end incomplete, with produced within the
// size and the 16 guard bytes intact.
TEST(ArchiveLz, DamagedBlocksStopInsideTheirBuffers) {
  const struct {
    const char* name;
    uint32_t decompressed;
    std::vector<uint8_t> tokens;
  } cases[] = {
      {"distance before the output", 10, {0x41, 0xF0, 0x00, 0x05}},
      {"match past the decompressed size", 6, {0x41, 0x42, 0xF0, 0x40, 0x01}},
      {"literals past the decompressed size", 2, {0x41, 0x42, 0x43, 0x44}},
      {"escape at the end", 4, {0x41, 0xF0}},
      {"distance field cut off", 8, {0x41, 0x42, 0xF0, 0x02, 0x01}},
      {"length byte cut off", 80, {0x41, 0xF0, 0x0C}},
  };
  for (const auto& c : cases) {
    const auto out = decode(block_of(c.decompressed, 0xF0, c.tokens));
    EXPECT_FALSE(out.result.complete) << c.name;
    EXPECT_TRUE(out.guard_intact) << c.name;
    EXPECT_LE(out.result.produced, c.decompressed) << c.name;
  }
}

TEST(ArchiveLz, TokensThatEndEarlyLeaveTheRestOfTheOutputAsItWas) {
  // Blocks that end 300 bytes short of their decompressed size, after long
  // literal runs, escaped escapes and a match.
  struct piece_list {
    const char* name;
    int literals;      // bytes 0x00-0x7F
    int escape_every;  // an escaped escape after every this many literals (0: none)
    int pairs_after;   // escaped escapes after the closing match
  };
  const piece_list cases[] = {
      {"escaped escapes among 700 literals", 700, 37, 0},
      {"a match and 22 escaped escapes in the last 48 bytes", 96, 0, 22},
  };
  for (const auto& c : cases) {
    std::vector<uint8_t> tokens;
    std::vector<uint8_t> expected;
    for (int i = 0; i < c.literals; ++i) {
      tokens.push_back(static_cast<uint8_t>(i & 0x7F));
      expected.push_back(static_cast<uint8_t>(i & 0x7F));
      // i % 37 == 5 puts an escaped escape after literals 5, 42, 79 and so on, 19 in all.
      if (c.escape_every != 0 && i % c.escape_every == 5) {
        tokens.insert(tokens.end(), {0xF0, 0xF0});
        expected.push_back(0xF0);
      }
    }
    tokens.insert(tokens.end(), {0xF0, 0x00, 0x5F});  // 4 bytes from 96 back
    for (int i = 0; i < 4; ++i) expected.push_back(expected[expected.size() - 96]);
    for (int i = 0; i < c.pairs_after; ++i) {
      tokens.insert(tokens.end(), {0xF0, 0xF0});
      expected.push_back(0xF0);
    }
    tokens.push_back(0x11);
    expected.push_back(0x11);
    // The header claims 300 bytes more than the tokens make. The decode still reports complete,
    // with produced equal to what the tokens gave, and the last 300 output bytes keep their 0xCC.
    const auto block = block_of(static_cast<uint32_t>(expected.size() + 300), 0xF0, tokens);
    std::vector<uint8_t> output(expected.size() + 300, 0xCC);
    ArchiveLzResult result;
    const uint32_t returned = archive_lz_decode(block.data(), block.size(), output.data(), output.size(), &result);
    expect_scrambled_decode_agrees(block, output.size(), output, result, returned);
    EXPECT_TRUE(result.complete) << c.name;
    ASSERT_EQ(result.produced, expected.size()) << c.name;
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), output.begin())) << c.name;
    EXPECT_TRUE(std::all_of(output.begin() + static_cast<std::ptrdiff_t>(expected.size()),
                            output.end(), [](uint8_t byte) { return byte == 0xCC; }))
        << c.name;
  }
}

TEST(ArchiveLz, BlockClaimingMoreThanItsBufferIsBoundedByTheBuffer) {
  auto block = block_of(3, 0xF0, {0x41, 0x42, 0x43});
  // Bytes 4 and 5 make block_size 0xFFFF against the 12 bytes passed, so decoding stops at the
  // buffer's end after ABC and reports incomplete.
  block[4] = 0xFF;  // block_size far beyond the 12 bytes given
  block[5] = 0xFF;
  const auto out = decode(block);
  EXPECT_FALSE(out.result.complete);
  EXPECT_EQ(out.bytes, (std::vector<uint8_t>{0x41, 0x42, 0x43}));
}

TEST(ArchiveLz, EncoderRoundTripsThroughTheDecoder) {
  std::vector<std::vector<uint8_t>> inputs;
  // The inputs are empty, 100000 zero bytes, text whose words contain 0xF0 and 0xFF, and
  // pseudo-random noise. Escape 0x00 on the zeros and 0xFF on the text make literals equal to the
  // escape common.
  inputs.emplace_back();
  inputs.emplace_back(100000, 0x00);
  std::vector<uint8_t> text;
  for (int i = 0; i < 5000; ++i) {
    const char* words[] = {"deer ", "mana ", "shot ", "stage ", "\xF0\xFF "};
    text.insert(text.end(), words[i % 5], words[i % 5] + std::strlen(words[i % 5]));
    text.push_back(static_cast<uint8_t>(i % 251));
  }
  inputs.push_back(text);
  std::vector<uint8_t> noise(70000);
  uint32_t state = 9;
  for (auto& b : noise) b = static_cast<uint8_t>((state = state * 1664525u + 1013904223u) >> 24);
  inputs.push_back(noise);
  for (const auto& input : inputs) {
    for (int escape : {-1, 0x00, 0xFF}) {
      pack::lz_options options;
      options.escape = escape;
      const auto out = decode(pack::lz_encode(input, options));
      ASSERT_TRUE(out.result.complete) << input.size();
      ASSERT_TRUE(out.bytes == input) << input.size() << " escape " << escape;
    }
  }
}

namespace {

// A block and the bytes it decodes to, written token by token.
struct built_block {
  std::vector<uint8_t> block;
  std::vector<uint8_t> expected;
};

// Literals where about one byte in `escape_odds` is the escape (so escaped
// escapes, pairs of them and longer runs all occur), with matches between.
built_block random_block(uint32_t seed, int escape_odds, size_t size) {
  // The escape varies with the seed as the low byte of seed * 37.
  const uint8_t escape = static_cast<uint8_t>(seed * 37u);
  pack::lz_block_builder builder(escape);
  built_block built;
  uint32_t state = seed;
  auto next = [&state] { return (state = state * 1664525u + 1013904223u) >> 8; };
  while (built.expected.size() < size) {
    // About one step in 200 is a match of 4 to 303 bytes from at most 60000 back, never before the
    // first literal, using the narrowest distance field that holds it. The last match can run up
    // to 303 bytes past size.
    if (!built.expected.empty() && next() % 200 == 0) {
      const size_t length = 4 + next() % 300;
      const size_t distance = 1 + next() % std::min<size_t>(built.expected.size(), 60000);
      builder.match(length, distance, distance <= 256 ? 1 : distance <= 65536 ? 2 : 3);
      for (size_t i = 0; i < length; ++i) built.expected.push_back(built.expected[built.expected.size() - distance]);
      continue;
    }
    uint8_t byte = static_cast<uint8_t>(next());
    // With escape_odds 0, a byte that happens to equal the escape is bumped by one, so those
    // blocks hold no escapes. Otherwise about one byte in escape_odds is forced to the escape.
    if (escape_odds > 0 && next() % static_cast<uint32_t>(escape_odds) == 0) byte = escape;
    if (byte == escape && escape_odds == 0) byte = static_cast<uint8_t>(escape + 1);
    builder.literal(byte);
    built.expected.push_back(byte);
  }
  built.block = builder.finish(static_cast<uint32_t>(built.expected.size()));
  return built;
}

// Decodes with the wide literal copy allowed or not, plain and scrambled,
// into an output of the exact size with guard bytes after it.
void expect_decodes_to(const built_block& built, const std::string& name) {
  archive_key key{};
  archive_key_schedule("wide-and-narrow", key);
  for (bool wide : {true, false}) {
    // archive_lz_allow_wide_literals is a global switch, left at true when this function returns.
    archive_lz_allow_wide_literals(wide);
    for (int scrambled = 0; scrambled < 3; ++scrambled) {
      // scrambled 0 decodes the plain block, 1 a block scrambled from position 0, and 2 one
      // scrambled from position 7.
      const uint64_t position = scrambled == 2 ? 7 : 0;
      std::vector<uint8_t> block = built.block;
      if (scrambled) archive_xor(block.data(), block.size(), position, key);
      std::vector<uint8_t> output(built.expected.size() + 64, 0xCC);
      ArchiveLzResult result;
      if (scrambled) {
        archive_lz_decode_scrambled(block.data(), block.size(), position, key, output.data(),
                                    built.expected.size(), &result);
      } else {
        archive_lz_decode(block.data(), block.size(), output.data(), built.expected.size(), &result);
      }
      const std::string what = name + (wide ? " wide" : " narrow") + " scrambled " + std::to_string(scrambled);
      EXPECT_TRUE(result.complete) << what;
      EXPECT_EQ(result.produced, built.expected.size()) << what;
      EXPECT_TRUE(std::equal(built.expected.begin(), built.expected.end(), output.begin())) << what;
      EXPECT_TRUE(std::all_of(output.end() - 64, output.end(), [](uint8_t b) { return b == 0xCC; })) << what;
    }
  }
  archive_lz_allow_wide_literals(true);
}

}  // namespace

TEST(ArchiveLz, WideAndNarrowLiteralCopiesDecodeEveryEscapePatternAlike) {
  // Escapes from none to every other byte, in blocks short and long.
  for (int escape_odds : {0, 300, 40, 6, 2}) {
    for (uint32_t seed = 1; seed <= 12; ++seed) {
      // seed * 2654435761 modulo 20000 spreads the block sizes over 0 to 19999.
      const size_t size = (seed * 2654435761u) % 20000;
      expect_decodes_to(random_block(seed * 97 + static_cast<uint32_t>(escape_odds), escape_odds, size),
                        "odds " + std::to_string(escape_odds) + " seed " + std::to_string(seed));
    }
  }
  // One escaped escape (or two in a row) at every offset of the first
  // 200 bytes, so that some fall across the edge of every copy step.
  for (int pairs : {1, 2}) {
    for (size_t at = 0; at < 200; ++at) {
      pack::lz_block_builder builder(0xF0);
      built_block built;
      for (size_t i = 0; i < 400; ++i) {
        // Literal bytes are i % 200, all below the escape 0xF0, so the only escapes are the one or
        // two placed at offset at.
        const uint8_t byte = i >= at && i < at + static_cast<size_t>(pairs) ? 0xF0 : static_cast<uint8_t>(i % 200);
        builder.literal(byte);
        built.expected.push_back(byte);
      }
      // Distance 300 is past 256, so this match takes the two-byte field.
      builder.match(40, 300, 2);
      for (size_t i = 0; i < 40; ++i) built.expected.push_back(built.expected[built.expected.size() - 300]);
      builder.literals(std::vector<uint8_t>(300, 0x21));
      built.expected.insert(built.expected.end(), 300, 0x21);
      built.block = builder.finish(static_cast<uint32_t>(built.expected.size()));
      expect_decodes_to(built, std::to_string(pairs) + " at " + std::to_string(at));
    }
  }
}
