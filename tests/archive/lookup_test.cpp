/*
 * Tests name lookup inside an opened archive. The fixture writes five entries with code page 1252,
 * opens the image in memory and closes it after each test. found() also checks that a lookup
 * leaves state_.current_dir where it was. Lookups fold only a to z, accept either slash, and start
 * from the current directory, which archive_change_dir moves and where 0 is the root.
 */
#include "archive/lookup.h"
#include "archive/memory_image.h"
#include "archive_sandbox.h"

namespace {

class ArchiveLookup : public ArchiveSandbox {
 protected:
  void SetUp() override {
    ArchiveSandbox::SetUp();
    // MISSING is a file, so MISSING\FILE.PNG walks through something that is not a folder. The
    // UTF-8 accented name is stored in code page 1252, where the lookups below find it as the byte
    // 0xE9.
    image_ = pack::write_archive(
        {
            {"messe.png", text("messe"), -1, 0, 0},
            {"Sub/File.png", text("sub file"), -1, 0, 0},
            {"Sub/Inner/x.txt", text("inner"), -1, 0, 0},
            {"MISSING", text("a file named like a folder"), -1, 0, 0},
            {"caf\xC3\xA9.txt", text("accent"), -1, 0, 0},
        },
        options());
    ASSERT_EQ(archive_open_memory(state_, image_.data(), image_.size(), 0, 0, archive_key_string, nullptr), 0);
  }
  void TearDown() override {
    archive_state_close(state_);
    ArchiveSandbox::TearDown();
  }
  static pack::archive_options options() {
    pack::archive_options chosen;
    chosen.code_page = 1252;
    return chosen;
  }
  bool found(const std::string& inner) {
    const uint64_t before = state_.current_dir;
    const bool hit = archive_find_entry(state_, inner).has_value();
    EXPECT_EQ(state_.current_dir, before) << inner;
    return hit;
  }
  std::vector<uint8_t> image_;
  ArchiveState state_;
};

}  // namespace

// A trailing separator or a folder name alone is not an entry. INNER/X.TXT misses because lookups
// begin at the current directory, which is the root here.
TEST_F(ArchiveLookup, CaseNestingAndMisses) {
  const struct {
    const char* inner;
    bool expected;
  } cases[] = {
      {"MESSE.PNG", true},
      {"messe.png", true},
      {"MeSsE.pNg", true},
      {"SUB\\FILE.PNG", true},
      {"sub/file.png", true},
      {"Sub/Inner\\X.TXT", true},
      {"\\sub\\file.png", true},
      {"SUB\\", false},
      {"SUB", false},
      {"MISSING\\FILE.PNG", false},
      {"MISSING", true},
      {"nothere.png", false},
      {"SUB/NOTHERE.PNG", false},
      {"INNER/X.TXT", false},
      {"caf\xE9.txt", true},   // the stored accent, exactly
      {"CAF\xE9.TXT", true},   // a to z fold, the accent stays
      {"CAF\xC9.TXT", false},  // an accented capital is another letter
  };
  for (const auto& c : cases) EXPECT_EQ(found(c.inner), c.expected) << c.inner;
}

TEST_F(ArchiveLookup, ChangeDirectory) {
  EXPECT_EQ(archive_change_dir(state_, "..", 0, nullptr), -1);
  EXPECT_EQ(state_.current_dir, 0u);
  ASSERT_EQ(archive_change_dir(state_, "SUB/INNER", 0, nullptr), 0);
  EXPECT_NE(state_.current_dir, 0u);
  EXPECT_TRUE(found("X.TXT"));
  ASSERT_EQ(archive_change_dir(state_, "..", 0, nullptr), 0);
  EXPECT_TRUE(found("FILE.PNG"));
  ASSERT_EQ(archive_change_dir(state_, "\\", 0, nullptr), 0);
  EXPECT_EQ(state_.current_dir, 0u);

  // A failed walk stays where it stopped, or goes back with restore.
  ArchiveSearchKey failed;
  // With restore 0 the walk stays in SUB, the last folder it reached, and failed describes the
  // element NOPE that missed.
  EXPECT_EQ(archive_change_dir(state_, "SUB/NOPE/INNER", 0, &failed), -1);
  EXPECT_NE(state_.current_dir, 0u);
  EXPECT_EQ(failed.key_units, 2);  // "NOPE"
  archive_change_dir(state_, "/", 0, nullptr);
  EXPECT_EQ(archive_change_dir(state_, "SUB/NOPE", 1, nullptr), -1);
  EXPECT_EQ(state_.current_dir, 0u);
}

TEST_F(ArchiveLookup, SplitAndEntryLocation) {
  std::string name;
  std::string directory;
  // The name is what follows the last slash of either kind, and the directory is what precedes it.
  // A colon also splits, giving directory C. A name buffer of 5 keeps 4 characters plus the
  // terminator.
  archive_split_path(state_, "SUB\\INNER/X.TXT", name, 1536, directory, 1536);
  EXPECT_EQ(name, "X.TXT");
  EXPECT_EQ(directory, "SUB\\INNER");
  archive_split_path(state_, "C:X.TXT", name, 1536, directory, 1536);
  EXPECT_EQ(name, "X.TXT");
  EXPECT_EQ(directory, "C");
  archive_split_path(state_, "ABCDEFGH", name, 5, directory, 1536);
  EXPECT_EQ(name, "ABCD");
  EXPECT_EQ(directory, "");

  uint32_t offset = 0;
  uint32_t size = 0;
  // Given 65001, the UTF-8 spelling finds entries of this code page 1252 archive. Sizes are the
  // text lengths: 8 for "sub file" and 6 for "accent". Null output pointers are accepted.
  ASSERT_EQ(archive_entry_location(state_, 65001, "sub/file.png", &offset, &size), 0);
  EXPECT_EQ(size, 8u);
  EXPECT_EQ(archive_entry_location(state_, 65001, "caf\xC3\xA9.txt", nullptr, &size), 0);
  EXPECT_EQ(size, 6u);
  EXPECT_EQ(archive_entry_location(state_, 1252, "none.png", nullptr, nullptr), -1);
}

// A 1100-letter element, alone or after SUB/, matches nothing and leaves current_dir as it was.
TEST_F(ArchiveLookup, OverlongElementMatchesNothing) {
  const std::string longer(1100, 'A');
  EXPECT_FALSE(found(longer));
  EXPECT_FALSE(found("SUB/" + longer));
}
