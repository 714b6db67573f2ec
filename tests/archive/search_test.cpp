/*
 * Checks directory searches across archives and plain folders. archive_find_first on a folder with
 * an archive lists the matching entries of the archive and then ".", and within a subfolder it
 * also lists ".."; archive_find_next goes on from there. A folder with no archive falls back to
 * the system search. It also checks the wildcard rules, and checks that an in-memory archive
 * search leaves the archive's current directory at its root.
 */
#include "archive/search.h"
#include "archive/memory_image.h"
#include "archive/plain_files.h"
#include "archive_sandbox.h"

namespace {

using ArchiveSearch = ArchiveSandbox;

// Collects the first entry and every entry archive_find_next returns, stopping at the first
// non-zero result; a failed search (-1) gives an empty list.
std::vector<std::string> names_of(kit_search search, const KitFileInfo& first) {
  std::vector<std::string> names;
  if (search == -1) return names;
  KitFileInfo info = first;
  do {
    names.push_back(utf16_to_utf8(std::u16string(info.name.data())));
  } while (archive_find_next(search, &info) == 0);
  return names;
}

}  // namespace

TEST_F(ArchiveSearch, ListsMatchingEntriesByStoredNameThenDot) {
  write_archive("Image.hal", {{"Messe.png", text("1"), -1, 132000000000000000ULL, 132000000000000000ULL},
                              {"face.PNG", text("22"), -1, 0, 0},
                              {"notes.txt", text("333"), -1, 0, 0},
                              {"Sub/inner.png", text("4"), -1, 0, 0}});
  KitFileInfo info;
  const kit_search search = archive_find_first(at16("Image/*.PNG").c_str(), &info);
  ASSERT_NE(search, -1);
  const auto names = names_of(search, info);
  // Matching ignores case, since "*.PNG" also finds Messe.png. The order is not plain byte order,
  // because "M" would sort before "f" in ASCII.
  EXPECT_EQ(names, (std::vector<std::string>{"face.PNG", "Messe.png", "."}));
  archive_find_close(search);

  const kit_search one = archive_find_first(at16("Image/messe.png").c_str(), &info);
  ASSERT_NE(one, -1);
  EXPECT_EQ(info.size, 1u);
  EXPECT_EQ(info.is_directory, 0);
  std::array<int, 6> date{};
  // Both times stored for Messe.png come back as the local date that filetime_to_local_date gives
  // for the same value.
  filetime_to_local_date(132000000000000000ULL, date);
  EXPECT_EQ(info.creation, date);
  EXPECT_EQ(info.last_write, date);
  EXPECT_GE(info.creation[0], 2019);
  archive_find_close(one);

  const kit_search inner = archive_find_first(at16("Image/Sub/*").c_str(), &info);
  // A search inside an archive subfolder ends with both "." and "..".
  EXPECT_EQ(names_of(inner, info), (std::vector<std::string>{"inner.png", ".", ".."}));
  archive_find_close(inner);

  // A folder that does not exist inside the archive fails the whole search.
  EXPECT_EQ(archive_find_first(at16("Image/Nowhere/*").c_str(), &info), -1);
  // "." matches any pattern whose name part it ends, as "*.wav" does.
  EXPECT_EQ(archive_find_first(at16("Image/q*.wav").c_str(), &info), -1);
  // Every search gave its use of the archive back.
  int index = -1;
  // If a search had kept its use of Image.hal, this count would be higher than 1.
  ASSERT_EQ(resolve_archive_path(at16("Image/x").c_str(), index, nullptr, 1536), 0);
  EXPECT_EQ(archive_use_count(index), 1);
  archive_drop_use(index);
}

TEST_F(ArchiveSearch, WildcardRules) {
  ArchiveState state;
  state.code_page = 932;
  const struct {
    const char* name;
    const char* pattern;
    bool matches;
  } cases[] = {
      {"MESSE.PNG", "MESSE", true},     // the pattern ends first
      {"MESSE", "MESSE.PNG", true},     // the name ends first
      {"A.B.PNG", "*.PNG", false},      // "*" stops at the first "."
      {"ABC", "A?C", true},
      {"ABCD", "A?C", true},
      {"ABD", "A?C", false},
      {"FACE.PNG", "*", true},
      {"FACE.PNG", "**.PNG", true},
      {"FACE.PNG", "*X", false},
      {"\x83\x5C.PNG", "\x83\x5C.*", true},  // a two-byte character whose second byte is "\"
  };
  for (const auto& c : cases) {
    // wildcard_match returns 0 on a match. Traced: "ABCD" against "A?C" matches because the
    // pattern runs out first, and "A.B.PNG" against "*.PNG" fails because the star stops at the
    // first dot.
    EXPECT_EQ(wildcard_match(state, c.name, c.pattern) == 0, c.matches) << c.name << " ~ " << c.pattern;
  }
}

TEST_F(ArchiveSearch, MissingDirectoryLeavesTheCurrentDirectory) {
  auto image = pack::write_archive({{"Sub/a.txt", text("a"), -1, 0, 0}}, {});
  ArchiveState state;
  ASSERT_EQ(archive_open_memory(state, image.data(), image.size(), 1, 0, archive_key_string, nullptr), 0);
  KitFileInfo info;
  // A missing folder gives null, and the archive's current directory stays at its root (0).
  EXPECT_EQ(archive_dir_find_first(state, "NOPE/*", &info), nullptr);
  EXPECT_EQ(state.current_dir, 0u);
  auto found = archive_dir_find_first(state, "sub/*.txt", &info);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(utf16_to_utf8(std::u16string(info.name.data())), "a.txt");
  // A search that enters Sub also leaves the current directory back at the root.
  EXPECT_EQ(state.current_dir, 0u);
  archive_state_close(state);
}

TEST_F(ArchiveSearch, FoldersWithoutAnArchiveUseTheSystemSearch) {
  write_file("Loose/b.png", text("bb"));
  write_file("Loose/a.png", text("a"));
  write_file("Loose/c.txt", text("c"));
  KitFileInfo info;
  const kit_search search = archive_find_first(at16("Loose/*.png").c_str(), &info);
  ASSERT_NE(search, -1);
  // The names come back in name order, although b.png was written first; c.txt is filtered out by
  // the pattern.
  EXPECT_EQ(names_of(search, info), (std::vector<std::string>{"a.png", "b.png"}));
  EXPECT_EQ(archive_find_close(search), 0);
}
