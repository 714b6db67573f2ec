/*
 * Tests the layer that routes file calls either to archives or to plain files. set_use_archives
 * swaps the active FileAccessTable between archive_access_set and plain_access_set and sets
 * plain_files_flag. A table installed by the caller stays active until
 * install_file_access_set(nullptr) returns to the built-in one. The layer tracks its own init and
 * term, opens initialise it on demand, and kit start and shutdown bring back the working directory
 * under the fixture's root_.
 */
#include "archive/archive.h"
#include "archive/file_access.h"
#include "archive/layer.h"
#include "archive/plain_files.h"
#include "archive/streams.h"
#include "archive_sandbox.h"

namespace {

using ArchiveLayer = ArchiveSandbox;

// Only its address is used: the tests compare the table's open entry with it.
kit_file own_open(const char16_t*, int, int, int) { return 0; }

}  // namespace

TEST_F(ArchiveLayer, UseArchivesSwitchesTheBuiltInSets) {
  set_use_archives(1);
  EXPECT_EQ(plain_files_flag(), 0);
  EXPECT_EQ(file_access_table().open, archive_access_set.open);
  set_use_archives(0);
  EXPECT_EQ(plain_files_flag(), 1);
  EXPECT_EQ(file_access_table().open, plain_access_set.open);
  EXPECT_EQ(file_access_is_builtin(), 1);
  set_use_archives(1);
  EXPECT_EQ(file_access_table().open, archive_access_set.open);
  // find_close is compared too, so the whole set is switched, not only open.
  EXPECT_EQ(file_access_table().find_close, archive_access_set.find_close);
}

TEST_F(ArchiveLayer, CallersOwnTableIsKept) {
  FileAccessTable own = archive_access_set;
  own.open = own_open;
  install_file_access_set(&own);
  EXPECT_EQ(file_access_is_builtin(), 0);
  set_use_archives(0);
  EXPECT_EQ(plain_files_flag(), 1);
  // The flag follows set_use_archives, but the caller's table stays in use.
  EXPECT_EQ(file_access_table().open, own_open);
  set_use_archives(1);
  install_file_access_set(nullptr);
  EXPECT_EQ(file_access_table().open, archive_access_set.open);
}

TEST_F(ArchiveLayer, InitAndTermReportTheirState) {
  archive_layer_ensure_initialised();
  // init and term each return -1 when the layer is already in the state they would put it in.
  EXPECT_EQ(archive_layer_init(), -1);
  EXPECT_EQ(archive_layer_term(), 0);
  EXPECT_EQ(archive_layer_term(), -1);
  EXPECT_EQ(archive_layer_init(), 0);
  // An open initialises the layer when it is not.
  archive_layer_term();
  write_file("x.txt", text("x"));
  const kit_file file = archive_file_open(u"x.txt", 0, 1, 0);
  EXPECT_NE(file, 0);
  EXPECT_TRUE(archive_settings().initialised);
  archive_file_close(file);
}

TEST_F(ArchiveLayer, KitStartAndShutdownRestoreTheDirectory) {
  archive_layer_term();
  archive_kit_start();
  std::filesystem::create_directories(root_ / "elsewhere");
  file_access_table().set_current_dir(at16("elsewhere").c_str());
  std::array<char16_t, 1536> now{};
  // The sized calls take a size in bytes, so sizeof of 1536 char16_t passes 3072.
  file_access_table().get_current_dir_sized(now.data(), sizeof now);
  EXPECT_EQ(utf16_to_utf8(now.data()), at("elsewhere"));
  archive_kit_shutdown();
  EXPECT_EQ(std::filesystem::current_path(), root_);
  EXPECT_FALSE(archive_settings().initialised);
  archive_layer_init();
  // A small buffer gets a cut, terminated copy.
  std::array<char16_t, 4> small{};
  small.fill(u'#');
  // 8 bytes hold 4 units, and the last one must be the terminator.
  archive_get_current_dir_sized(small.data(), sizeof small);
  EXPECT_EQ(small[3], u'\0');
}

TEST_F(ArchiveLayer, StartUpSequenceOfTheGame) {
  set_use_archives(1);
  set_archive_extension("hal");
  set_archive_key(archive_key_string);
  // The inner path Image\messe.png resolves to messe.png inside Image.hal through the extension
  // set above.
  write_archive("Image.hal", {{"messe.png", text("packed"), -1, 0, 0}});
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(asset_read_all("Image\\messe.png", bytes));
  EXPECT_EQ(bytes, text("packed"));
}
