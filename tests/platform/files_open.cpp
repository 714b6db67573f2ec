// Opening the files the game reads by name: only regular files, and never
// a wait on a FIFO.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "platform/files.h"

namespace {

class PlatformFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    char name[] = "/tmp/qm-files-XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    folder_ = name;
  }
  void TearDown() override { std::system(("rm -rf '" + folder_ + "'").c_str()); }
  std::string path(const char* name) const { return folder_ + "/" + name; }
  std::string folder_;
};

TEST_F(PlatformFiles, OnlyRegularFilesAreOpened) {
  std::ofstream(path("plain")) << "text";
  ASSERT_EQ(mkfifo(path("fifo").c_str(), 0644), 0);
  ASSERT_EQ(mkdir(path("folder").c_str(), 0755), 0);
  ASSERT_EQ(symlink("loop", path("loop").c_str()), 0);
  struct open_case {
    const char* name;
    file_found found;
  };
  const open_case cases[] = {
      {"plain", file_found::opened},         {"absent", file_found::missing},
      {"fifo", file_found::not_regular},     {"folder", file_found::not_regular},
      {"loop", file_found::unreadable},
  };
  for (const open_case& c : cases) {
    SCOPED_TRACE(c.name);
    file_found found = file_found::opened;
    std::FILE* file = open_regular_file(path(c.name).c_str(), &found);
    EXPECT_EQ(found, c.found);
    EXPECT_EQ(file != nullptr, c.found == file_found::opened);
    if (file) std::fclose(file);
  }
  // An asset of that name is refused at once too.
  EXPECT_EQ(plain_open(path("fifo").c_str()), 0);
}

TEST_F(PlatformFiles, RenameNeverReplacesAFile) {
  std::ofstream(path("a")) << "a";
  std::ofstream(path("b")) << "b";
  EXPECT_EQ(rename_without_replacing(path("a").c_str(), path("b").c_str()),
            rename_result::name_taken);
  EXPECT_EQ(rename_without_replacing(path("a").c_str(), path("c").c_str()), rename_result::done);
  EXPECT_EQ(rename_without_replacing(path("a").c_str(), path("d").c_str()), rename_result::failed);
  std::ifstream b(path("b"));
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(b), {}), "b");
}

}  // namespace
