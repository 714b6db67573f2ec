/*
 * Runs the built quillmere-pack tool on a small source folder under each option set and checks
 * that the game's asset reader gets back the same bytes from the packed archive. A version number
 * the tool does not accept must make it exit non-zero.
 */
#include <cstdlib>

#include "archive_sandbox.h"

namespace {

using ArchivePackTool = ArchiveSandbox;

}  // namespace

TEST_F(ArchivePackTool, PacksAFolderThatTheGameReadsBack) {
  const auto tool = std::filesystem::path(QM_BINARY_DIR) / "quillmere-pack";
  if (!std::filesystem::exists(tool)) GTEST_SKIP() << "quillmere-pack is not built";
  const auto picture = patterned(40000);
  const auto sheet = noise(5000);
  write_file("src/Image/messe.png", picture);
  write_file("src/Image/Face/face01.png", sheet);
  const struct {
    const char* options;
  } cases[] = {{""}, {" --store"}, {" --version 3"}, {" --version 0"}};
  for (const auto& c : cases) {
    const std::string command = tool.string() + " " + at("src/Image") + " " + at("Image.hal") + c.options +
                                " > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << c.options;
    archive_close_unused();
    set_use_archives(1);
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(asset_read_all("Image\\messe.png", bytes)) << c.options;
    EXPECT_TRUE(bytes == picture) << c.options;
    // The request differs in case and separator from the written Face/face01.png, so lookups
    // inside the packed archive ignore both.
    ASSERT_TRUE(asset_read_all("Image\\face\\FACE01.png", bytes)) << c.options;
    EXPECT_TRUE(bytes == sheet) << c.options;
  }
  EXPECT_NE(std::system((tool.string() + " " + at("src/Image") + " " + at("x.hal") +
                         " --version 9 2> /dev/null").c_str()), 0);
}
