// "setting.dat": reading over the defaults, writing safely, odd values.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "core/headless_game.h"
#include "core/settings.h"

namespace {

using headless_game::scoped_workdir;

// Screen, SoundVol, BGMVol, FrameSkip, AutoSave, TimeView.
using six = std::array<int32_t, 6>;

// Returns the values in the same order as the keys in the written file, so the six-value tables
// can be compared against it directly.
six current() {
  return {screen_mode, sound_volume, bgm_volume, frame_skip, auto_save, time_view};
}

class SettingsFile : public ::testing::Test {
 protected:
  // The settings are globals, so they are reset on both sides of each test to keep values from
  // leaking between tests.
  void SetUp() override { reset_settings(); }
  void TearDown() override { reset_settings(); }
  scoped_workdir dir{false};
};

// The named globals and the settings block share storage, so writing bgm_volume changes
// settings.bgm_volume.
TEST_F(SettingsFile, DefaultsAreTheSixValues) {
  EXPECT_EQ(current(), (six{0, 255, 255, 1, 1, 0}));
  EXPECT_EQ(settings.bgm_volume, 255);  // the block and the names are the same values
  bgm_volume = 7;
  EXPECT_EQ(settings.bgm_volume, 7);
}

TEST_F(SettingsFile, FileContentsGiveTheValues) {
  struct file_case {
    const char* name;
    const char* text;  // nullptr: no file
    six expected;
  };
  const file_case cases[] = {
      {"missing file", nullptr, {0, 255, 255, 1, 1, 0}},
      {"empty file", "", {0, 255, 255, 1, 1, 0}},
      {"other text", "hello\nvolume=3\n", {0, 255, 255, 1, 1, 0}},
      {"only TimeView", "TimeView:1\n", {0, 255, 255, 1, 1, 1}},
      {"another order with text after the numbers",
       "BGMVol:100 loud\nTimeView:1;\nScreen:1\nSoundVol:40\n", {1, 40, 100, 1, 1, 1}},
      {"a key twice takes the last", "SoundVol:10\nSoundVol:20\n", {0, 20, 255, 1, 1, 0}},
      {"no number leaves the value", "SoundVol:\nBGMVol:x\n", {0, 255, 255, 1, 1, 0}},
      {"no range test", "SoundVol:999\nBGMVol:-5\nScreen:2\nAutoSave:2\n",
       {2, 999, -5, 1, 2, 0}},
      {"a number beyond 32 bits does not parse", "SoundVol:4294967296\n",
       {0, 255, 255, 1, 1, 0}},
      {"no line end at the end", "FrameSkip:0", {0, 255, 255, 0, 1, 0}},
      {"a byte-order mark before the first key", "\xEF\xBB\xBF" "Screen:1\nTimeView:1\n",
       {1, 255, 255, 1, 1, 1}},
      {"a byte-order mark and nothing else", "\xEF\xBB\xBF", {0, 255, 255, 1, 1, 0}},
      {"the mark counts only at the start", "Screen:1\n\xEF\xBB\xBF" "TimeView:1\n",
       {1, 255, 255, 1, 1, 0}},
      {"part of a mark is text", "\xEF\xBB" "Screen:1\nTimeView:1\n", {0, 255, 255, 1, 1, 1}},
  };
  // Before each case the defaults come back and any earlier file is removed, so every row is read
  // over the defaults alone. A "Key:number" line takes its number and ignores any text after it.
  // Unknown lines, missing numbers and numbers beyond 32 bits leave the value unchanged, and no
  // range is checked. The mark is skipped only at the very start. A partial mark spoils only the
  // first key.
  for (const file_case& c : cases) {
    SCOPED_TRACE(c.name);
    reset_settings();
    std::remove("setting.dat");
    if (c.text != nullptr) dir.write_file("setting.dat", c.text);
    load_settings();
    EXPECT_EQ(current(), c.expected);
  }
}

// A FIFO or a folder in the file's place is read as no file at all.
TEST_F(SettingsFile, FifoOrFolderNamedLikeTheFileGivesTheDefaults) {
  ASSERT_EQ(mkfifo("setting.dat", 0644), 0);
  load_settings();  // returns at once: a FIFO is not waited on
  EXPECT_EQ(current(), (six{0, 255, 255, 1, 1, 0}));
  ASSERT_EQ(std::remove("setting.dat"), 0);
  ASSERT_EQ(mkdir("setting.dat", 0755), 0);
  load_settings();
  EXPECT_EQ(current(), (six{0, 255, 255, 1, 1, 0}));
}

// Out-of-range values are written as plain decimals, one "Key:value" line each, and read back
// unchanged.
TEST_F(SettingsFile, WrittenFileReadsBackTheSameValues) {
  screen_mode = 2;
  sound_volume = -5;
  bgm_volume = 300;
  frame_skip = 0;
  auto_save = 2;
  time_view = 1;
  ASSERT_TRUE(save_settings());
  EXPECT_EQ(dir.read_file("setting.dat"),
            "Screen:2\nSoundVol:-5\nBGMVol:300\nFrameSkip:0\nAutoSave:2\nTimeView:1\n");
  reset_settings();
  load_settings();
  EXPECT_EQ(current(), (six{2, -5, 300, 0, 2, 1}));
}

TEST_F(SettingsFile, DefaultsAreWrittenInTheFileOrder) {
  ASSERT_TRUE(save_settings());
  EXPECT_EQ(dir.read_file("setting.dat"),
            "Screen:0\nSoundVol:255\nBGMVol:255\nFrameSkip:1\nAutoSave:1\nTimeView:0\n");
  struct stat info{};
  // The save writes a temporary file, and none is left behind afterwards.
  EXPECT_NE(stat("setting.dat.tmp", &info), 0);  // no temporary file is left
}

TEST_F(SettingsFile, FailedWriteIsReportedAndLeavesNoTemporaryFile) {
  // When the write fails, save_settings() returns false. It removes its temporary file and leaves
  // the folder in place.
  ASSERT_EQ(mkdir("setting.dat", 0755), 0);  // the name is taken by a folder
  EXPECT_FALSE(save_settings());
  struct stat info{};
  EXPECT_NE(stat("setting.dat.tmp", &info), 0);
  EXPECT_EQ(stat("setting.dat", &info), 0);
  EXPECT_TRUE(S_ISDIR(info.st_mode));
}

TEST_F(SettingsFile, LinkPlantedUnderTheTemporaryNameIsNeverWrittenThrough) {
  char outside_name[] = "/tmp/qm-outside-XXXXXX";
  ASSERT_NE(mkdtemp(outside_name), nullptr);
  const std::string outside = outside_name;
  const std::string victim = outside + "/victim";
  const std::string absent = outside + "/absent";
  // A symlink under the temporary name, whether it points to an existing file or to nothing, is
  // not followed. The save still succeeds and prints nothing. The target keeps "keep", the absent
  // path is never created, the link is gone, and setting.dat ends up as a regular file holding the
  // defaults. The victim file is rewritten before each pass.
  for (const std::string& target : {victim, absent}) {
    SCOPED_TRACE(target);
    std::remove("setting.dat");
    std::ofstream(victim) << "keep";
    EXPECT_EQ(symlink(target.c_str(), "setting.dat.tmp"), 0);
    testing::internal::CaptureStderr();
    EXPECT_TRUE(save_settings());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    std::ifstream kept(victim);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "keep");
    struct stat info{};
    EXPECT_NE(stat(absent.c_str(), &info), 0);
    EXPECT_NE(lstat("setting.dat.tmp", &info), 0);
    EXPECT_TRUE(lstat("setting.dat", &info) == 0 && S_ISREG(info.st_mode));
    EXPECT_EQ(dir.read_file("setting.dat"),
              "Screen:0\nSoundVol:255\nBGMVol:255\nFrameSkip:1\nAutoSave:1\nTimeView:0\n");
  }
  // The loop never returns early, so the folder outside always goes.
  std::remove(victim.c_str());
  rmdir(outside.c_str());
}

TEST_F(SettingsFile, FailedWriteSaysWhyOnTheErrorOutput) {
  struct failing_case {
    const char* folder;  // made where a file should be
    const char* line;
  };
  const failing_case cases[] = {
      {"setting.dat.tmp",
       "quillmere: could not save setting.dat: setting.dat.tmp: Is a directory\n"},
      {"setting.dat", "quillmere: could not save setting.dat: Is a directory\n"},
  };
  // The message gives the temporary name only when that name was the one blocked, and then the
  // system's error text.
  for (const failing_case& c : cases) {
    SCOPED_TRACE(c.folder);
    ASSERT_EQ(mkdir(c.folder, 0755), 0);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(save_settings());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.line);
    ASSERT_EQ(rmdir(c.folder), 0);
  }
}

}  // namespace
