// The headless runner's command line, outputs and summary, driving a small
// entry function of its own.
#include "tools/lib/headless_runner.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/internal.h"
#include "platform/platform.h"

namespace {

// Counts calls of demo_entry; reset in SetUp so tests can prove that rejected command lines never
// reach the game.
int entry_calls = 0;
int frames_drawn = 0;

// Supplies the extra member run_headless appends to summary.json after flips and exit.
std::string demo_summary() { return "\"frames\": " + std::to_string(frames_drawn); }

// Draws frame n as a box of red n * 40 until the window closes or Esc.
int demo_entry() {
  ++entry_calls;
  frames_drawn = 0;
  headless::set_summary_provider(demo_summary);
  if (kit_start() == -1) return -1;
  headless::log_event("music 6");
  // A relative name lands in the process's working folder, so the file proves the entry ran in the
  // workdir.
  if (FILE* marker = std::fopen("ran-here", "w")) std::fclose(marker);
  while (!process_messages() && !key_down(key::escape)) {
    clear_draw_target();
    // Red is frames_drawn * 40, so each saved frame shows which iteration drew it.
    draw_box(10, 10, 50, 50, make_colour(frames_drawn * 40, 0, 0), 1);
    flip_screen();
    ++frames_drawn;
  }
  kit_shutdown();
  // The test still expects "frames": 5 in summary.json, so the summary members must be taken no
  // later than kit_shutdown, not read after this reset.
  frames_drawn = -1;  // the game's objects are gone after shutdown
  return 0;
}

// Returns -1 as a kit that failed to start does, which run_headless turns into status 1.
int failing_entry() { return -1; }

// Ends by itself after four frames, as the game does through its menu.
int quitting_entry() {
  if (kit_start() == -1) return -1;
  // Stops after four flips unless the window closes first.
  for (int frame = 0; frame < 4 && !process_messages(); ++frame) flip_screen();
  kit_shutdown();
  return 0;
}

std::string read_text(const std::string& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

bool exists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0;
}

class ToolsHeadlessRunner : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp fills in the X's in place; TearDown removes the folder.
    char name[] = "/tmp/qm-runner-XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    folder = name;
    entry_calls = 0;
  }
  void TearDown() override {
    // quitting_entry sets no provider, and its test expects a summary without frames, so a
    // provider left by an earlier test must be cleared.
    headless::set_summary_provider(nullptr);
    std::system(("rm -rf '" + folder + "'").c_str());
  }

  // The program name goes in argv[0] because parsing starts at index 1; args is a local copy, so
  // the data() pointers stay valid through the call.
  int run(std::vector<std::string> args, int (*entry)() = demo_entry) {
    args.insert(args.begin(), "quillmere-headless");
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    return run_headless(static_cast<int>(argv.size()), argv.data(), entry);
  }

  void write(const std::string& name, const std::string& text) {
    std::ofstream(folder + "/" + name) << text;
  }

  std::string folder;
};

TEST_F(ToolsHeadlessRunner, FlipLimitShotsSoundLogAndSummary) {
  ASSERT_EQ(run({"--workdir", folder, "--flips", "5", "--shots", "2,4", "--out", folder + "/out",
                 "--seed", "9"}),
            0);
  EXPECT_EQ(entry_calls, 1);
  EXPECT_TRUE(exists(folder + "/ran-here"));  // the entry ran in the workdir
  EXPECT_EQ(read_text(folder + "/out/summary.json"),
            "{\"flips\": 5, \"exit\": \"flips\", \"frames\": 5}\n");
  // The event is logged before any flip, so its flip number is 0.
  EXPECT_EQ(read_text(folder + "/out/sound.log"), "0 music 6\n");
  EXPECT_FALSE(exists(folder + "/out/flip-000001.png"));
  EXPECT_TRUE(exists(folder + "/out/flip-000004.png"));
  // The frame saved at flip 2 is the one flipped then: red 80.
  std::ifstream file(folder + "/out/flip-000002.png", std::ios::binary);
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                   std::istreambuf_iterator<char>());
  std::vector<uint32_t> pixels;
  int width = 0, height = 0;
  ASSERT_TRUE(platform_internal::decode_png(bytes, pixels, width, height));
  EXPECT_EQ(width, 640);
  EXPECT_EQ(height, 480);
  // Shot numbers count the flips already made: the frame flipped after two flips has frames_drawn
  // 2, red 2 * 40 = 80 = 0x50. Pixel (60, 60) lies outside the box and stays black.
  EXPECT_EQ(pixels[20 * 640 + 20], 0xFF500000u);
  EXPECT_EQ(pixels[60 * 640 + 60], 0xFF000000u);
}

TEST_F(ToolsHeadlessRunner, InputScriptEndsTheRunWithEscOrClose) {
  write("esc.txt", "# leave at flip 3\n3 esc\n");
  write("close.txt", "7 close\n");
  // The line starting with # is skipped, Esc is held from flip 3, and --no-raster is accepted
  // without --shots.
  ASSERT_EQ(run({"--workdir", folder, "--input", folder + "/esc.txt", "--no-raster"}), 0);
  EXPECT_EQ(read_text(folder + "/summary.json"),
            "{\"flips\": 3, \"exit\": \"esc\", \"frames\": 3}\n");
  // The second run rewrites the same summary.json; closing at flip 7 ends it well before the limit
  // of 100.
  ASSERT_EQ(run({"--workdir", folder, "--input", folder + "/close.txt", "--flips", "100"}), 0);
  EXPECT_NE(read_text(folder + "/summary.json").find("\"flips\": 7, \"exit\": \"closed\""),
            std::string::npos);
}

TEST_F(ToolsHeadlessRunner, GameEndingItselfIsAQuitNotAClose) {
  ASSERT_EQ(run({"--workdir", folder, "--flips", "100"}, quitting_entry), 0);
  // The game's own ending is reported as "quit", with no frames member because no provider is set.
  EXPECT_EQ(read_text(folder + "/summary.json"), "{\"flips\": 4, \"exit\": \"quit\"}\n");
  write("close.txt", "2 close\n");
  ASSERT_EQ(run({"--workdir", folder, "--input", folder + "/close.txt"}, quitting_entry), 0);
  EXPECT_EQ(read_text(folder + "/summary.json"), "{\"flips\": 2, \"exit\": \"closed\"}\n");
}

TEST_F(ToolsHeadlessRunner, HelpPrintsTheUsageAndRunsNothing) {
  testing::internal::CaptureStdout();
  const int status = run({"--help"});
  const std::string printed = testing::internal::GetCapturedStdout();
  EXPECT_EQ(status, 0);
  EXPECT_EQ(entry_calls, 0);
  // rfind with position 0 checks only for a prefix.
  EXPECT_EQ(printed.rfind("usage: quillmere-headless [--workdir DIR]", 0), 0u) << printed;
  for (const char* option : {"--input FILE", "--flips N", "--seed N", "--no-raster",
                             "--shots LIST", "--out DIR"}) {
    EXPECT_NE(printed.find(option), std::string::npos) << option;
  }
}

TEST_F(ToolsHeadlessRunner, BadCommandLinesStopBeforeTheGameRuns) {
  write("bad.txt", "4 jump\n");
  // Each case fails validation: raster clash, unknown option, negative flips, non-numeric seed,
  // empty shot, unreadable script, unknown key name, missing workdir.
  const std::vector<std::vector<std::string>> bad{
      {"--no-raster", "--shots", "1"},
      {"--bogus"},
      {"--flips", "-3"},
      {"--seed", "x"},
      {"--shots", "1,,2"},
      {"--input", folder + "/none.txt"},
      {"--input", folder + "/bad.txt"},
      {"--workdir", folder + "/none"},
  };
  for (auto args : bad) {
    args.insert(args.end(), {"--flips", "3"});  // a case let through still ends
    EXPECT_EQ(run(args), 2) << args.front() << " " << args[1];
  }
  // A value-taking option at the end fails as a missing value.
  EXPECT_EQ(run({"--flips"}), 2);
  EXPECT_EQ(entry_calls, 0);
}

TEST_F(ToolsHeadlessRunner, AnUnknownOptionIsNamedAsUnknownWithOrWithoutAValue) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--bogus"}, {"--bogus", "7"}, {"--flips", "3", "--bogus"}}) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(run(args), 2);
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_NE(printed.find("unknown option --bogus"), std::string::npos) << printed;
  }
  testing::internal::CaptureStderr();
  EXPECT_EQ(run({"--seed"}), 2);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("missing value after --seed"),
            std::string::npos);
  EXPECT_EQ(entry_calls, 0);
}

TEST_F(ToolsHeadlessRunner, AKitThatCannotStartReportsOne) {
  // The entry's -1 becomes status 1, separate from the command-line status 2.
  EXPECT_EQ(run({"--workdir", folder}, failing_entry), 1);
}

}  // namespace
