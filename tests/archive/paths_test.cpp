/*
 * Checks how request paths become full upper-cased paths and how a path is matched to the archive
 * of one of its folders. It also checks how the archive cache counts uses, reuses entries and
 * frees slots, and how the archive extension setting is kept. Each resolve_archive_path that
 * succeeds adds a use to the archive it returns, so every test drops those uses again with
 * archive_drop_use. archive_close_unused clears entries only once their use counts are zero.
 */
#include <unistd.h>

#include "archive/layer.h"
#include "archive/memory_image.h"
#include "archive_sandbox.h"

namespace {

using ArchivePaths = ArchiveSandbox;

// Fails the running test if make_full_path reports anything but 0, and returns the result as UTF-8
// so it can be compared with the expected strings.
std::string full(const std::u16string& request) {
  std::u16string out;
  EXPECT_EQ(make_full_path(request.c_str(), out), 0);
  return utf16_to_utf8(out);
}

// Upper-cases ASCII letters only, to match make_full_path's output for the sandbox paths, which
// are built from plain ASCII.
std::string upper(std::string text) {
  for (char& ch : text) {
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  }
  return text;
}

}  // namespace

TEST_F(ArchivePaths, FullPathsFromTheCurrentDirectory) {
  std::filesystem::create_directories(root_ / "Game");
  std::filesystem::current_path(root_ / "Game");
  // Both bases are upper-cased because make_full_path upper-cases the whole path, including the
  // part that comes from the current directory.
  const std::string game = upper(at("Game"));
  const std::string parent = upper(root_.string());
  const struct {
    std::u16string request;
    std::string expected;
  } cases[] = {
      {u"image\\messe.png", game + "/IMAGE/MESSE.PNG"},
      {u"..\\x\\y.png", parent + "/X/Y.PNG"},
      {u"a//b/./c.png", game + "/A/B/C.PNG"},
      {u"\\x.png", "/X.PNG"},
      {u"//x/y.png", "/X/Y.PNG"},
      {u"/../../a.png", "/A.PNG"},
      {u"..", game + "/.."},
      {u"sub\\.", game + "/SUB/."},
  };
  // Traced: "a//b/./c.png" drops the empty and "." parts and gives GAME/A/B/C.PNG; "/../../a.png"
  // cannot climb above the root and gives /A.PNG. A lone ".." and a trailing "." are kept as they
  // stand.
  for (const auto& c : cases) EXPECT_EQ(full(c.request), c.expected) << utf16_to_utf8(c.request);
  std::u16string current;
  // A null request yields the current directory itself, upper-cased.
  make_full_path(nullptr, current);
  EXPECT_EQ(utf16_to_utf8(current), game);
  std::u16string too_long;
  // A 2000-character request is too long to build and gives -1.
  EXPECT_EQ(make_full_path(std::u16string(2000, u'a').c_str(), too_long), -1);
}

TEST_F(ArchivePaths, CasedFullPathKeepsTheCaseOnDisk) {
  std::u16string cased;
  ASSERT_EQ(make_full_path_cased(u"Image/Messe.png", cased), 0);
  EXPECT_EQ(utf16_to_utf8(cased), at("Image/Messe.png"));
}

TEST_F(ArchivePaths, ResolvesTheArchiveOfTheFolderAndReusesIt) {
  write_archive("Image.hal", {{"messe.png", text("m"), -1, 0, 0}, {"object.png", text("o"), -1, 0, 0}});
  const int cached = archive_cache_count();
  int index = -1;
  std::string inner;
  // The request is relative to the sandbox's current directory, so the Image folder maps to
  // Image.hal, and the rest of the path comes back upper-cased as the name inside the archive.
  ASSERT_EQ(resolve_archive_path(u"Image\\messe.png", index, &inner, 1536), 0);
  EXPECT_EQ(inner, "MESSE.PNG");
  EXPECT_EQ(archive_use_count(index), 1);
  EXPECT_EQ(archive_cache_count(), cached + 1);
  int again = -1;
  // A different case and separator for the same folder reaches the same cache entry: the use count
  // rises to 2 while the cache count stays at one more than before.
  ASSERT_EQ(resolve_archive_path(u"image/OBJECT.png", again, &inner, 1536), 0);
  EXPECT_EQ(again, index);
  EXPECT_EQ(inner, "OBJECT.PNG");
  EXPECT_EQ(archive_use_count(index), 2);
  EXPECT_EQ(archive_cache_count(), cached + 1);
  archive_drop_use(index);
  archive_drop_use(index);
  // This third drop on a count of two must still leave the count at zero.
  archive_drop_use(index);
  EXPECT_EQ(archive_use_count(index), 0);
}

TEST_F(ArchivePaths, OuterFoldersAreTriedFirstAndMissesOpenNothing) {
  write_archive("game.hal", {{"Image/messe.png", text("outer"), -1, 0, 0}});
  int index = -1;
  std::string inner;
  // The whole remaining path after game, IMAGE/MESSE.PNG, becomes the name inside game.hal.
  ASSERT_EQ(resolve_archive_path(at16("game/Image/messe.png").c_str(), index, &inner, 1536), 0);
  EXPECT_EQ(inner, "IMAGE/MESSE.PNG");
  archive_drop_use(index);

  const int cached = archive_cache_count();
  EXPECT_EQ(resolve_archive_path(at16("elsewhere/setting.dat").c_str(), index, &inner, 1536), -1);
  // A request with no matching archive must leave the cache as it was.
  EXPECT_EQ(archive_cache_count(), cached);
}

TEST_F(ArchivePaths, GoneRememberedArchiveFailsAtOnceWhileOthersStillResolve) {
  write_archive("a/b.hal", {{"f.txt", text("inner"), -1, 0, 0}});
  int index = -1;
  std::string inner;
  ASSERT_EQ(resolve_archive_path(at16("a/b/f.txt").c_str(), index, &inner, 1536), 0);
  archive_drop_use(index);
  archive_close_unused();
  std::filesystem::remove(root_ / "a/b.hal");
  write_archive("a.hal", {{"b/f.txt", text("outer"), -1, 0, 0}, {"other.txt", text("o"), -1, 0, 0}});

  // The folder a/b is still remembered as having b.hal after the cache is cleared, so the request
  // fails at once instead of being served from a.hal.
  EXPECT_EQ(resolve_archive_path(at16("a/b/f.txt").c_str(), index, &inner, 1536), -1);
  ASSERT_EQ(resolve_archive_path(at16("a/other.txt").c_str(), index, &inner, 1536), 0);
  EXPECT_EQ(inner, "OTHER.TXT");
  archive_drop_use(index);
}

TEST_F(ArchivePaths, ExtensionSettings) {
  const std::string x64(64, 'x');
  const std::string x63(63, 'x');
  const struct {
    const char* set;
    std::u16string expected;
  } cases[] = {{"hal", u"hal"}, {"", u"ARC"}, {nullptr, u"ARC"}, {x64.c_str(), u"ARC"},
               {x63.c_str(), std::u16string(63, u'x')}};
  for (const auto& c : cases) {
    // Traced: a null, empty or 64-character setting leaves the default ARC; 63 characters are
    // kept, so 63 is the longest accepted.
    set_archive_extension(c.set);
    EXPECT_EQ(archive_extension(), c.expected);
  }
  write_archive("Sound.ARC", {{"a.wav", text("wave"), -1, 0, 0}});
  set_archive_extension("");
  int index = -1;
  // With the default extension set again, Sound/a.wav is found in Sound.ARC.
  EXPECT_EQ(resolve_archive_path(u"Sound/a.wav", index, nullptr, 1536), 0);
  archive_drop_use(index);
  set_archive_extension("hal");
}

TEST_F(ArchivePaths, CacheHoldsFourThousandNinetySixArchives) {
  archive_close_unused();
  ASSERT_EQ(archive_cache_count(), 0);
  const auto image = pack::write_archive({{"a.txt", text("a"), -1, 0, 0}}, {});
  std::vector<int> indexes;
  for (int i = 0; i < archive_cache_slots; ++i) {
    std::vector<uint8_t> copy = image;
    const std::u16string path = u"/memory/" + utf8_to_utf16(std::to_string(i));
    // Each archive is opened from its own in-memory copy under a distinct /memory/ path, so none
    // of them is reused and every one takes a new slot.
    const int index = open_or_reuse_archive(path.c_str(), nullptr, copy.data(), copy.size(), 1, 0, -1, 0, 0);
    ASSERT_GE(index, 0) << i;
    indexes.push_back(index);
  }
  std::vector<uint8_t> copy = image;
  // With every slot holding an archive in use, opening one more fails.
  EXPECT_EQ(open_or_reuse_archive(u"/memory/one-more", nullptr, copy.data(), copy.size(), 1, 0, -1, 0, 0), -1);
  archive_drop_use(indexes[17]);
  // Once entry 17 has no uses, the new archive takes that slot, and the count stays at
  // archive_cache_slots.
  const int index = open_or_reuse_archive(u"/memory/one-more", nullptr, copy.data(), copy.size(), 1, 0, -1, 0, 0);
  EXPECT_EQ(index, indexes[17]);
  EXPECT_EQ(archive_cache_count(), archive_cache_slots);
  for (int used : indexes) archive_drop_use(used);
  archive_drop_use(index);
  archive_close_unused();
  EXPECT_EQ(archive_cache_count(), 0);
}

TEST_F(ArchivePaths, LongArchivePathsAreReusedNotReopened) {
  std::string deep = "long";
  // Six 100-character folders make the archive path longer than 600 characters.
  for (int i = 0; i < 6; ++i) deep += "/" + std::string(100, static_cast<char>('a' + i));
  write_archive(deep + "/Image.hal", {{"x.png", text("x"), -1, 0, 0}});
  int first = -1;
  int second = -1;
  ASSERT_EQ(resolve_archive_path(at16(deep + "/Image/x.png").c_str(), first, nullptr, 1536), 0);
  ASSERT_EQ(resolve_archive_path(at16(deep + "/Image/x.png").c_str(), second, nullptr, 1536), 0);
  // The second resolve must reuse the cache entry of the first, not open the long path again.
  EXPECT_EQ(first, second);
  archive_drop_use(first);
  archive_drop_use(second);
}
