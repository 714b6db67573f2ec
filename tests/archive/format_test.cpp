/*
 * Checks that archives made by pack::write_archive in the sandbox folder open and read back. The
 * cases cover each format version from 0 to 6 with its header and entry sizes, the second-chance
 * key and refused keys or versions, the names' code pages, version 5's size-based scrambling,
 * search keys and the root directory record. read_stream is the shared path from an opened
 * ArchiveState to a file's bytes, and each opened state is released or closed before the next case
 * rewrites its archive.
 */
#include <fstream>
#include <iterator>

#include "archive/lookup.h"
#include "archive/memory_image.h"
#include "archive/streams.h"
#include "archive_sandbox.h"

namespace {

using ArchiveFormat = ArchiveSandbox;

// Returns an empty vector when the entry can't be opened, so a failed lookup compares unequal to
// any expected data. The buffer is sized from the entry and trimmed to what was actually read.
std::vector<uint8_t> read_stream(ArchiveState& state, const std::string& inner) {
  ArchiveStream stream;
  if (archive_stream_open(stream, state, inner, 0) != 0) return {};
  std::vector<uint8_t> bytes(static_cast<size_t>(stream.entry.size));
  const uint64_t got = archive_stream_read(stream, bytes.data(), bytes.size());
  bytes.resize(got);
  archive_stream_close(stream);
  return bytes;
}

}  // namespace

TEST_F(ArchiveFormat, EveryVersionReadsItsHeaderTablesAndFiles) {
  const auto big = patterned(20000);
  const std::vector<pack::pack_file> files = {
      {"messe.png", big, -1, 0, 0},
      {"Sub/Deep/Object.png", text("deep file"), -1, 0, 0},
      {"sub/plain.bin", noise(333), 0, 0, 0},
  };
  const struct {
    int version;
    size_t header_size;
    size_t entry_size;
    bool can_compress;
  } cases[] = {{0, 24, 40, false}, {1, 24, 40, false}, {2, 24, 44, true}, {3, 24, 44, true},
               {4, 28, 44, true}, {5, 28, 44, true}, {6, 48, 64, true}};
  // Versions 0 and 1 store no compression and use 40-byte entries, 2 and 3 add compression with
  // 44-byte entries, and 4 and 5 grow the header to 28. Version 6 uses 48 and 64 and is the only
  // version not flagged old_format.
  for (const auto& c : cases) {
    pack::archive_options options;
    options.version = c.version;
    write_archive("v.hal", files, options);
    ArchiveState state;
    ASSERT_EQ(archive_open_file(state, at16("v.hal").c_str(), archive_key_string), 0) << c.version;
    EXPECT_EQ(state.header.version, c.version);
    EXPECT_EQ(state.old_format, c.version <= 5 ? 1 : 0);
    EXPECT_EQ(state.header.data_start, c.header_size);
    EXPECT_EQ(state.entry_size(), c.entry_size);
    EXPECT_EQ(state.code_page, 932);
    // Lookups ignore case and accept either separator: the names were written as messe.png,
    // Sub/Deep/Object.png and sub/plain.bin.
    auto entry = archive_find_entry(state, "MESSE.PNG");
    ASSERT_TRUE(entry.has_value()) << c.version;
    EXPECT_EQ(entry->size, big.size());
    EXPECT_EQ(entry->compressed, c.can_compress) << c.version;
    EXPECT_EQ(read_stream(state, "MESSE.PNG"), big) << c.version;
    EXPECT_EQ(read_stream(state, "SUB/DEEP/OBJECT.PNG"), text("deep file")) << c.version;
    EXPECT_EQ(read_stream(state, "sub\\plain.bin"), noise(333)) << c.version;
    archive_release(state);
  }
}

TEST_F(ArchiveFormat, SecondChanceKeyOpensAndAnyOtherKeyDoesNot) {
  const std::vector<pack::pack_file> files = {{"a.txt", text("alpha"), -1, 0, 0}};
  pack::archive_options options;
  options.key = pack::key_mode::second_chance;
  write_archive("second.hal", files, options);
  ArchiveState state;
  ASSERT_EQ(archive_open_file(state, at16("second.hal").c_str(), archive_key_string), 0);
  // An archive written for the second-chance key opens with the usual key string, and the state
  // then holds archive_second_chance_key().
  EXPECT_EQ(state.key, archive_second_chance_key());
  EXPECT_EQ(read_stream(state, "A.TXT"), text("alpha"));
  archive_release(state);

  options.key = pack::key_mode::text;
  options.key_text = "otherkeyaltogether";
  write_archive("other.hal", files, options);
  ArchiveState refused;
  // An archive keyed with other text is refused with -1, and the state keeps no source.
  EXPECT_EQ(archive_open_file(refused, at16("other.hal").c_str(), archive_key_string), -1);
  EXPECT_FALSE(refused.has_source());
}

TEST_F(ArchiveFormat, VersionSevenIsRefused) {
  pack::archive_options options;
  options.fault = pack::damage::version_too_new;
  write_archive("seven.hal", {{"a.txt", text("alpha"), -1, 0, 0}}, options);
  ArchiveState state;
  EXPECT_EQ(archive_open_file(state, at16("seven.hal").c_str(), archive_key_string), -1);
}

TEST_F(ArchiveFormat, CodePagesOfTheNames) {
  const struct {
    int version;
    uint64_t written;
    int read_as;
  } cases[] = {
      {4, 0, 932},
      {5, 1200, 1200},
      {6, (uint64_t{1} << 32) | 932, 932},
      {6, 65001, 65001},
      {4, 1252, 1252},
      {3, 1200, 932},                          // no code page before version 4
      {5, (uint64_t{1} << 32) | 1200, 1200},  // a 32-bit field keeps the low half
  };
  // A stored 0 reads as 932, and versions before 4 have no field, so they also read 932. A 32-bit
  // field drops the high half, so 1200 survives in version 5, and (1<<32)|932 in version 6 reads
  // as 932 too.
  for (const auto& c : cases) {
    pack::archive_options options;
    options.version = c.version;
    options.code_page = c.written;
    write_archive("cp.hal", {{"Folder/Name.txt", text("named"), -1, 0, 0}}, options);
    ArchiveState state;
    ASSERT_EQ(archive_open_file(state, at16("cp.hal").c_str(), archive_key_string), 0);
    EXPECT_EQ(state.code_page, c.read_as) << c.written;
    // Inner paths reach the lookup converted to the names' code page.
    std::string inner;
    ASSERT_TRUE(utf16_to_code_page(u"folder/NAME.TXT", state.code_page, inner));
    EXPECT_EQ(read_stream(state, inner), text("named")) << c.written;
    archive_release(state);
  }
}

TEST_F(ArchiveFormat, VersionFiveScramblesDataFromTheFileSize) {
  // The first stored byte of a 100-byte file uses K[100 mod 12] = K[4] in
  // version 5, and K[its file offset mod 12] in version 4.
  std::vector<uint8_t> data(100, 0x00);
  const std::vector<pack::pack_file> files = {{"f.bin", data, 0, 0, 0}};
  archive_key key{};
  archive_key_schedule(archive_key_string, key);
  for (int version : {4, 5}) {
    pack::archive_options options;
    options.version = version;
    const auto bytes = pack::write_archive(files, options);
    // 28 is the version 4 and 5 header size checked in the first test.
    const size_t data_start = 28;  // the header; the one file's data follows it
    // The data is all zero, so the test expects the key byte itself at the first stored position.
    const uint8_t expected = version == 5 ? key[100 % 12] : key[data_start % 12];
    EXPECT_EQ(bytes[data_start], expected) << version;
  }
}

TEST_F(ArchiveFormat, SearchKeysOfTheWorkedExamples) {
  ArchiveState state;
  state.code_page = 932;
  const struct {
    const char* element;
    size_t bytes;
    uint16_t units;
    uint16_t sum;
  } cases[] = {{"MESSE.PNG", 9, 3, 656}, {"ABCD", 4, 2, 266}, {"messe.png\\rest", 9, 3, 656}};
  // The element stops at the first backslash and its case is folded, so the third row matches the
  // first. key_units fits bytes/4 + 1: 9 bytes give 3 units and 4 bytes give 2.
  for (const auto& c : cases) {
    ArchiveSearchKey key;
    size_t length = 0;
    archive_make_search_key(state, key, c.element, &length);
    EXPECT_EQ(length, c.bytes) << c.element;
    EXPECT_EQ(key.key_units, c.units) << c.element;
    EXPECT_EQ(key.key_sum, c.sum) << c.element;
    // Bytes past the name, up to key_units*4, must be zero.
    for (size_t i = c.bytes; i < size_t{c.units} * 4; ++i) EXPECT_EQ(key.key_name[i], 0) << c.element;
  }
}

TEST_F(ArchiveFormat, EmptyDirectoryAndRootRecord) {
  const auto bytes = pack::write_archive({{"only.txt", text("x"), -1, 0, 0}}, {});
  ArchiveState state;
  std::vector<uint8_t> image = bytes;
  // Opened from memory, the root record's parent offset is all ones, and its entry count of 1 is
  // the archive's one file.
  ASSERT_EQ(archive_open_memory(state, image.data(), image.size(), 1, 0, archive_key_string, nullptr), 0);
  ArchiveDirRecord root;
  ASSERT_TRUE(state.tables().dir_record(0, root));
  EXPECT_EQ(root.parent_offset, ~uint64_t{0});
  EXPECT_EQ(root.entry_count, 1u);
  EXPECT_TRUE(state.tables().is_root(root));
  archive_state_close(state);
}
