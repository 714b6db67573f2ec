/*
 * Tests archives opened from a memory image or loaded whole from a file, each written by
 * pack::write_archive with one entry at the top and one under Dir. read_inner streams an entry
 * into a buffer of its size. archive_state_close must hand the caller's buffer back exactly as
 * given, whether it was copied, used in place or kept scrambled, and a failed open must leave it
 * untouched. Whole-file loads can be deferred until the first read or image-pointer request, and
 * the version-5 file XOR undoes itself when run twice.
 */
#include "archive/lookup.h"
#include "archive/memory_image.h"
#include "archive/streams.h"
#include "archive_sandbox.h"

namespace {

using ArchiveMemory = ArchiveSandbox;

std::vector<uint8_t> read_inner(ArchiveState& state, const std::string& inner) {
  ArchiveStream stream;
  // An open failure gives an empty vector, as an empty entry would.
  if (archive_stream_open(stream, state, inner, 0) != 0) return {};
  std::vector<uint8_t> bytes(static_cast<size_t>(stream.entry.size));
  bytes.resize(archive_stream_read(stream, bytes.data(), bytes.size()));
  archive_stream_close(stream);
  return bytes;
}

std::vector<pack::pack_file> sample() {
  return {{"stored.bin", ArchiveSandbox::noise(3000), 0, 0, 0},
          {"Dir/packed.bin", ArchiveSandbox::patterned(9000), 1, 0, 0}};
}

}  // namespace

TEST_F(ArchiveMemory, CallersImageInEveryModeAndVersion) {
  const struct {
    int copy;
    int keep_scrambled;
    bool image_changes_while_open;
  } modes[] = {{1, 0, false}, {0, 0, true}, {0, 1, false}};
  for (int version : {1, 4, 5, 6}) {
    pack::archive_options options;
    options.version = version;
    const auto original = pack::write_archive(sample(), options);
    for (const auto& mode : modes) {
      std::vector<uint8_t> image = original;
      ArchiveState state;
      ASSERT_EQ(archive_open_memory(state, image.data(), image.size(), mode.copy, mode.keep_scrambled,
                                    archive_key_string, nullptr), 0)
          << version;
      EXPECT_TRUE(state.in_memory);
      EXPECT_EQ(state.image_copied, mode.copy == 1);
      EXPECT_EQ(state.image_scrambled, mode.keep_scrambled == 1);
      EXPECT_EQ(image != original, mode.image_changes_while_open) << version;
      EXPECT_TRUE(read_inner(state, "STORED.BIN") == noise(3000)) << version << " copy " << mode.copy;
      EXPECT_TRUE(read_inner(state, "DIR/PACKED.BIN") == patterned(9000)) << version;
      uint32_t offset = 0;
      uint32_t size = 0;
      // Code page 932 is passed for an ASCII name, and 3000 is the length of stored.bin.
      EXPECT_EQ(archive_entry_location(state, 932, "stored.bin", &offset, &size), 0);
      EXPECT_EQ(size, 3000u);
      EXPECT_EQ(archive_image_pointer(state), mode.copy ? state.image_own.data() : image.data());
      archive_state_close(state);
      EXPECT_TRUE(image == original) << "version " << version << " copy " << mode.copy;
    }
  }
}

TEST_F(ArchiveMemory, FailedOpenLeavesTheCallersBytesAsGiven) {
  for (int version : {4, 5, 6}) {
    pack::archive_options options;
    options.version = version;
    // An archive damaged with data outside the file fails to open, and the state has no source
    // afterwards.
    options.fault = pack::damage::data_outside_file;
    const auto original = pack::write_archive(sample(), options);
    std::vector<uint8_t> image = original;
    ArchiveState state;
    EXPECT_EQ(archive_open_memory(state, image.data(), image.size(), 0, 0, archive_key_string, nullptr), -1);
    EXPECT_TRUE(image == original) << version;
    EXPECT_FALSE(state.has_source());
  }
}

TEST_F(ArchiveMemory, WholeFileLoadFinishesOnFirstUseWhenDeferred) {
  for (int version : {3, 5, 6}) {
    pack::archive_options options;
    options.version = version;
    write_archive("whole.hal", sample(), options);
    ArchiveState state;
    // The last argument 1 defers the load: whole_load_pending stays set until the first read
    // finishes it.
    ASSERT_EQ(archive_open_file_whole(state, at16("whole.hal").c_str(), archive_key_string, 1), 0);
    EXPECT_TRUE(state.whole_load_pending);
    EXPECT_TRUE(read_inner(state, "DIR/PACKED.BIN") == patterned(9000)) << version;
    EXPECT_FALSE(state.whole_load_pending);
    EXPECT_TRUE(read_inner(state, "STORED.BIN") == noise(3000)) << version;
    archive_state_close(state);

    ArchiveState pointer_first;
    ASSERT_EQ(archive_open_file_whole(pointer_first, at16("whole.hal").c_str(), archive_key_string, 1), 0);
    // Asking for the image pointer also completes a deferred load.
    EXPECT_NE(archive_image_pointer(pointer_first), nullptr);
    EXPECT_FALSE(pointer_first.whole_load_pending);
    archive_state_close(pointer_first);

    ArchiveState at_once;
    ASSERT_EQ(archive_open_file_whole(at_once, at16("whole.hal").c_str(), archive_key_string, 0), 0);
    EXPECT_FALSE(at_once.whole_load_pending);
    EXPECT_TRUE(read_inner(at_once, "STORED.BIN") == noise(3000)) << version;
    archive_state_close(at_once);
  }
}

TEST_F(ArchiveMemory, XorOfFilesTwiceRestoresAndNeedsAnImage) {
  pack::archive_options options;
  options.version = 5;
  std::vector<uint8_t> image = pack::write_archive(sample(), options);
  ArchiveState state;
  ASSERT_EQ(archive_open_memory(state, image.data(), image.size(), 1, 0, archive_key_string, nullptr), 0);
  const std::vector<uint8_t> before = state.image_own;
  // Two passes of the version-5 XOR bring image_own back to its bytes before the first pass.
  EXPECT_EQ(archive_image_xor_files_v5(state, 0), 0);
  EXPECT_NE(state.image_own, before);
  EXPECT_EQ(archive_image_xor_files_v6(state, 0), 0);  // not a version-6 archive: nothing
  EXPECT_EQ(archive_image_xor_files_v5(state, 0), 0);
  EXPECT_EQ(state.image_own, before);
  archive_state_close(state);

  ArchiveState on_demand;
  // A state never opened has no image, so the XOR returns -1 and the pointer is null.
  EXPECT_EQ(archive_image_xor_files_v5(on_demand, 0), -1);
  EXPECT_EQ(archive_image_pointer(on_demand), nullptr);
}
