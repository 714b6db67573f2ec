/*
 * Checks the key schedule and the positional XOR that scramble archives. archive_key_schedule
 * repeats a key string over the 12 key bytes and then applies a per-position transform.
 * archive_xor XORs each byte with key[(position + i) % 12], so any run can be descrambled alone
 * once its start is known. The writer's key for each pack::key_mode must equal the reader's
 * schedule of the matching string. set_archive_key changes a setting that is not tied to any
 * object, so the test that changes it sets it back.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "archive/archive.h"
#include "archive/archive_key.h"
#include "archive/format.h"
#include "archive/layer.h"
#include "tools/lib/archive_writer.h"

TEST(ArchiveKey, BuildKeyIsFourteenLowercaseLetters) {
  const std::string key = archive_key_string;
  ASSERT_EQ(key.size(), 14u);
  for (char ch : key) EXPECT_TRUE(ch >= 'a' && ch <= 'z') << key;
  EXPECT_EQ(key, QM_ARCHIVE_KEY);
}

TEST(ArchiveKey, ScheduleRepeatsTheStringAndTransformsEachPosition) {
  // "abcde" fills "abcdeabcdeab"; each byte then takes its position's transform.
  archive_key key{};
  archive_key_schedule("abcde", key);
  const struct {
    size_t position;
    uint8_t expected;
  } cases[] = {
      {0, 0x9E},   // 'a' complemented
      {1, 0x26},   // 'b' nibbles swapped
      {2, 0x1B},   // 'c' rotated left by 3
      {3, 0x3E},   // 'd' XOR 0x5A
      {4, 0xA9},   // 'e' complemented and swapped
      {5, 0xBF},   // 'a' rotated by 5, XOR 0x93
      {11, 0xEF},  // 'b' complemented, rotated by 4, XOR 0x36
  };
  for (const auto& c : cases) EXPECT_EQ(key[c.position], c.expected) << "position " << c.position;
}

TEST(ArchiveKey, NoKeyEmptyKeyAndLongKeys) {
  archive_key none{};
  archive_key empty{};
  archive_key_schedule(nullptr, none);
  archive_key_schedule("", empty);
  EXPECT_EQ(none, empty);
  // Position 0 complements its byte, as the 'a' case above shows, so a null or empty key starts
  // from archive_no_key_fill.
  EXPECT_EQ(none[0], static_cast<uint8_t>(~archive_no_key_fill));

  archive_key fourteen{};
  archive_key twelve{};
  // "quillmereva" "u" is the first 12 letters of the 14-letter key, so letters past the twelfth
  // change nothing.
  archive_key_schedule("quillmerevault", fourteen);
  archive_key_schedule("quillmereva" "u", twelve);
  EXPECT_EQ(fourteen, twelve);

  // Each byte of this key is archive_second_chance_fill itself, with no position transform
  // applied.
  const archive_key second = archive_second_chance_key();
  for (uint8_t byte : second) EXPECT_EQ(byte, archive_second_chance_fill);
}

TEST(ArchiveKey, WriterAndReaderAgreeOnEveryKeyMode) {
  const struct {
    pack::key_mode mode;
    const char* text;
    const char* reader_text;
  } cases[] = {
      {pack::key_mode::built_in, "", archive_key_string},
      {pack::key_mode::text, "abcde", "abcde"},
      {pack::key_mode::none, "", nullptr},
  };
  for (const auto& c : cases) {
    pack::archive_options options;
    options.key = c.mode;
    options.key_text = c.text;
    archive_key expected{};
    archive_key_schedule(c.reader_text, expected);
    const auto written = pack::writer_key(options);
    EXPECT_TRUE(std::equal(written.begin(), written.end(), expected.begin())) << c.text;
  }
}

// Longer strings are cut to 12 bytes, and null and empty both clear the key. The last call puts
// back the built-in string because the setting outlives this test.
TEST(ArchiveKey, KeyStringKeepsTwelveBytesAndNullMeansNone) {
  set_archive_key("quillmerevault");
  ASSERT_NE(archive_key_string_or_null(), nullptr);
  EXPECT_STREQ(archive_key_string_or_null(), "quillmereva" "u");
  set_archive_key("twelvebytes!");
  EXPECT_STREQ(archive_key_string_or_null(), "twelvebytes!");
  set_archive_key(nullptr);
  EXPECT_EQ(archive_key_string_or_null(), nullptr);
  set_archive_key("");
  EXPECT_EQ(archive_key_string_or_null(), nullptr);
  set_archive_key(archive_key_string);
}

TEST(ArchiveXor, MatchesThePositionRuleAndRoundTripsAtOddPositions) {
  archive_key key{};
  archive_key_schedule(archive_key_string, key);
  const struct {
    size_t length;
    uint64_t position;
  } cases[] = {{1, 0}, {13, 5}, {100, 11}, {47, 12}, {96, 1}, {1000, 7}, {4099, 0x1'0000'0003ULL}};
  for (const auto& c : cases) {
    std::vector<uint8_t> original(c.length);
    for (size_t i = 0; i < c.length; ++i) original[i] = static_cast<uint8_t>(i * 31 + 7);
    std::vector<uint8_t> bytes = original;
    archive_xor(bytes.data(), bytes.size(), c.position, key);
    for (size_t i = 0; i < c.length; ++i) {
      ASSERT_EQ(bytes[i], original[i] ^ key[(c.position + i) % 12]) << c.length << " at " << i;
    }
    // A run descrambles by itself once its first position is known.
    const size_t split = c.length / 3;
    archive_xor(bytes.data(), split, c.position, key);
    archive_xor(bytes.data() + split, c.length - split, c.position + split, key);
    EXPECT_EQ(bytes, original) << c.length;
  }
}
