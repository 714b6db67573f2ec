// Opening the files the game reads by name: only regular files, and never
// a wait on a FIFO. Replacing the files it writes: never through a link.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "platform/files.h"

namespace {

// Each test gets its own new folder under /tmp from mkdtemp, and every name the tests use is
// turned into a path inside it by path(); TearDown deletes the folder along with everything a test
// left in it, FIFOs and links included.
class PlatformFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // The template must be a writable array because mkdtemp overwrites the trailing X's in place;
    // the filled-in name is then copied into folder_.
    char name[] = "/tmp/qm-files-XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    folder_ = name;
  }
  void TearDown() override { std::system(("rm -rf '" + folder_ + "'").c_str()); }
  std::string path(const char* name) const { return folder_ + "/" + name; }
  std::string text_of(const char* name) const {
    std::ifstream in(path(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // lstat does not follow links, so a dangling link still counts as present.
  bool present(const char* name) const {  // the name itself, links not followed
    struct stat info {};
    return lstat(path(name).c_str(), &info) == 0;
  }
  // This is true only for a regular file itself; a link to a regular file gives false, because
  // lstat describes the link.
  bool regular(const char* name) const {
    struct stat info {};
    return lstat(path(name).c_str(), &info) == 0 && S_ISREG(info.st_mode);
  }
  // The text's bytes are passed as a span; an empty optional means the replace worked, otherwise
  // it carries the failing name and its error.
  std::optional<write_failure> replace(const char* name, const char* temporary,
                                       const std::string& text) const {
    return replace_file(path(name).c_str(), path(temporary).c_str(),
                        std::as_bytes(std::span(text)));
  }
  std::string folder_;
};

TEST_F(PlatformFiles, OnlyRegularFilesAreOpened) {
  std::ofstream(path("plain")) << "text";
  ASSERT_EQ(mkfifo(path("fifo").c_str(), 0644), 0);
  ASSERT_EQ(mkdir(path("folder").c_str(), 0755), 0);
  // The link named "loop" points at "loop", which is relative to its own folder, so it points at
  // itself; following it never ends, and the case expects unreadable rather than missing.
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
    // found starts at opened, so each other expected outcome proves that the call wrote it.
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
  // a was already moved to c on the line above, so this rename has no source and fails.
  EXPECT_EQ(rename_without_replacing(path("a").c_str(), path("d").c_str()), rename_result::failed);
  std::ifstream b(path("b"));
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(b), {}), "b");
}

// The game's folder is "game"; "outside" stands for any folder beyond it.
TEST_F(PlatformFiles, ReplacingNeverWritesThroughWhatStandsUnderTheTemporaryName) {
  ASSERT_EQ(mkdir(path("game").c_str(), 0755), 0);
  ASSERT_EQ(mkdir(path("outside").c_str(), 0755), 0);
  struct planted_case {
    const char* name;
    std::function<int()> plant;
  };
  const planted_case cases[] = {
      {"nothing", [] { return 0; }},
      {"a file left by a killed run",
       [this] { return (std::ofstream(path("game/save.tmp")) << "half a sa").good() ? 0 : -1; }},
      {"a link to a file outside",
       [this] { return symlink(path("outside/victim").c_str(), path("game/save.tmp").c_str()); }},
      {"a dangling link",
       [this] { return symlink(path("outside/absent").c_str(), path("game/save.tmp").c_str()); }},
      {"a hard link to a file outside",
       [this] { return link(path("outside/victim").c_str(), path("game/save.tmp").c_str()); }},
  };
  for (const planted_case& c : cases) {
    SCOPED_TRACE(c.name);
    // victim and save are rewritten on each pass; save.tmp is gone after each successful replace
    // (checked below), so the next plant can create it again.
    std::ofstream(path("outside/victim")) << "precious";
    std::ofstream(path("game/save")) << "old progress";
    // Every plant returns 0 on success, which is what symlink and link return.
    ASSERT_EQ(c.plant(), 0);
    EXPECT_EQ(replace("game/save", "game/save.tmp", "new progress"), std::nullopt);
    EXPECT_TRUE(regular("game/save"));
    EXPECT_EQ(text_of("game/save"), "new progress");
    EXPECT_FALSE(present("game/save.tmp"));
    // victim keeping "precious", and outside/absent never being created, show that the write did
    // not go through whatever was planted under the temporary name.
    EXPECT_EQ(text_of("outside/victim"), "precious");
    EXPECT_FALSE(present("outside/absent"));
  }
}

TEST_F(PlatformFiles, ReplacedFileIsWritableByItsOwnerOnly) {
  struct mode_case {
    mode_t umask_bits;
    mode_t mode;
  };
  // umask returns the previous mask, which is restored at the end because the mask is shared by
  // the whole process.
  const mode_t previous = umask(0);
  // The expected modes match 0644 filtered by the mask: with 077, 0644 & ~077 = 0600; with 000 and
  // 022 it stays 0644.
  for (const mode_case& c : {mode_case{000, 0644}, mode_case{022, 0644}, mode_case{077, 0600}}) {
    SCOPED_TRACE(c.umask_bits);
    umask(c.umask_bits);
    EXPECT_EQ(replace("file", "file.tmp", "x"), std::nullopt);
    struct stat info {};
    ASSERT_EQ(stat(path("file").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, c.mode);
  }
  umask(previous);
}

TEST_F(PlatformFiles, FailedReplaceNamesTheFailingFileAndKeepsTheOldOne) {
  // A folder under the temporary name: nothing is written.
  std::ofstream(path("file")) << "old";
  ASSERT_EQ(mkdir(path("file.tmp").c_str(), 0755), 0);
  auto failure = replace("file", "file.tmp", "new");
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(failure->name, path("file.tmp"));
  EXPECT_EQ(failure->error, std::errc::is_a_directory);
  EXPECT_EQ(text_of("file"), "old");
  ASSERT_EQ(rmdir(path("file.tmp").c_str()), 0);

  // A folder under the file's own name: the rename fails, the written
  // temporary file goes.
  ASSERT_EQ(mkdir(path("folder").c_str(), 0755), 0);
  // Renaming a file onto a folder fails with is_a_directory, and the temporary file that was
  // written is expected to be removed.
  failure = replace("folder", "folder.tmp", "new");
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(failure->name, path("folder"));
  EXPECT_EQ(failure->error, std::errc::is_a_directory);
  EXPECT_FALSE(present("folder.tmp"));

  if (geteuid() != 0) {  // permissions do not bind the superuser
    // A 0555 folder lets no new name be created in it, so making file.tmp fails with
    // permission_denied.
    ASSERT_EQ(chmod(folder_.c_str(), 0555), 0);
    failure = replace("file", "file.tmp", "new");
    // Write permission is restored before the assertions, so a failing ASSERT still leaves
    // TearDown able to delete the folder.
    ASSERT_EQ(chmod(folder_.c_str(), 0755), 0);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->name, path("file.tmp"));
    EXPECT_EQ(failure->error, std::errc::permission_denied);
    EXPECT_EQ(text_of("file"), "old");
  }
}

TEST_F(PlatformFiles, WriteThatRunsOutOfRoomLeavesNoTemporaryFile) {
  std::ofstream(path("file")) << "old";
  // In a child: a file size limit of 4 bytes stands for a full disk.
  const pid_t child = fork();
  if (child == 0) {
    const rlimit limit{4, 4};
    // With SIGXFSZ ignored, a write past the limit fails with EFBIG (file_too_large) instead of
    // killing the process.
    std::signal(SIGXFSZ, SIG_IGN);
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(2);
    const auto failure = replace("file", "file.tmp", std::string(100, 'n'));
    // _exit skips the child's exit handlers, so only the parent's fixture tears the folder down;
    // status 0 means the failure named file.tmp with file_too_large, 1 means any other result, and
    // 2 means the limit could not be set.
    _exit(failure && failure->name == path("file.tmp") &&
                  failure->error == std::errc::file_too_large
              ? 0
              : 1);
  }
  int status = -1;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(text_of("file"), "old");
  EXPECT_FALSE(present("file.tmp"));
}

}  // namespace
