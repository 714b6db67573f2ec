// Whole runs of game_main, headless on the placeholder set: start-up, the
// title, the 30-pass transition, the game loop and the ways a run ends; and
// a start in a folder without images.
#include <gtest/gtest.h>
#include <png.h>
#include <sys/stat.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "actors/deer.h"
#include "core/fieldmap.h"
#include "core/globals.h"
#include "core/headless_game.h"
#include "platform/headless.h"

namespace {

using headless_game::first_flip_of;
using headless_game::logged;
using headless_game::play;
using headless_game::run_request;
using headless_game::scoped_workdir;

class MainLoopRuns : public ::testing::Test {
 protected:
  scoped_workdir dir;
};

TEST_F(MainLoopRuns, StartUpPlaysTheTitleMusic) {
  const auto run = play("", 5);
  EXPECT_EQ(run.result, 0);
  EXPECT_EQ(run.flips, 5);
  EXPECT_EQ(run.exit, "flips");
  ASSERT_FALSE(run.sound_log.empty());
  EXPECT_EQ(run.sound_log.front(), "0 music 6");
}

TEST_F(MainLoopRuns, AButtonLeavesTheTitleWithSilenceAndTheEnterSound) {
  const auto run = play("100 z\n", 140);
  EXPECT_TRUE(logged(run.sound_log, 100, "music 16"));
  EXPECT_TRUE(logged(run.sound_log, 100, "play Sound\\enter.wav"));
  EXPECT_EQ(first_flip_of(run.sound_log, "music 16"), 100);
}

TEST_F(MainLoopRuns, EachOfTheSixButtonsLeavesTheTitle) {
  // Default buttons 0-5: Z X C A S D.
  for (const char* key : {"z", "x", "c", "a", "s", "d"}) {
    SCOPED_TRACE(key);
    const auto run = play(std::string("20 ") + key + "\n", 25);
    EXPECT_EQ(first_flip_of(run.sound_log, "play Sound\\enter.wav"), 20);
  }
}

TEST_F(MainLoopRuns, DirectionsNeverLeaveTheTitle) {
  const auto run = play("10-20 up\n30-40 down\n50-60 left\n70-80 right\n90 up+left\n", 120);
  EXPECT_EQ(first_flip_of(run.sound_log, "music 16"), -1);
  EXPECT_EQ(first_flip_of(run.sound_log, "play Sound\\enter.wav"), -1);
}

TEST_F(MainLoopRuns, AButtonHeldThroughStartUpDoesNotLeaveTheTitle) {
  const auto held = play("0-60 z\n", 80);
  EXPECT_EQ(first_flip_of(held.sound_log, "music 16"), -1);
  const auto pressed_again = play("0-60 z\n70 z\n", 80);
  EXPECT_EQ(first_flip_of(pressed_again.sound_log, "music 16"), 70);
}

TEST_F(MainLoopRuns, TitleCounterWrapsAfter1280) {
  // Every title pass is drawn, so passes and flips agree: passes 1-1280 run
  // the counter 1..1280, pass 1281 puts it back to 0, passes 1282-1290 to 9.
  const auto run = play("1290 esc\n", 2000);
  EXPECT_EQ(run.flips, 1290);
  EXPECT_EQ(frame_counter, 9);
}

TEST_F(MainLoopRuns, TransitionDrawsThirtyPassesThenTheGameLoopCounts) {
  // Title passes at flips 0-9, the press at 10 draws nothing, the transition
  // draws flips 10-39, the game loop runs from flip 40 on the field map (a
  // save past the opening stage, so the map does not zoom into it).
  deer visited;
  visited.techniques[0] = 1;
  ASSERT_EQ(visited.write_save(), 0);
  const auto run = play("10 z\n100 esc\n", 200);
  EXPECT_EQ(run.flips, 100);
  EXPECT_EQ(run.exit, "esc");
  EXPECT_EQ(frame_counter, 60);
  EXPECT_EQ(field_map.mode(), 1);
  EXPECT_NE(headless::summary_members().find("\"scene_mode\": 1"), std::string::npos);
}

TEST_F(MainLoopRuns, ClosingThePauseMenuPutsTheCounterBack) {
  // As the run above, with the pause button (D) at flips 50 and 90: the menu
  // opens in passes 50-80 and closes in 91-121, and the counter is put back
  // to its value before pass 50, so it counts passes 40-49 and 122-129. A
  // save past the opening stage keeps the run on the map.
  deer visited;
  visited.techniques[0] = 1;
  ASSERT_EQ(visited.write_save(), 0);
  const auto run = play("10 z\n50 d\n90 d\n130 esc\n", 200);
  EXPECT_EQ(run.flips, 130);
  EXPECT_EQ(frame_counter, 18);
}

// A pixel of a saved frame, 0xRRGGBB.
uint32_t saved_pixel(const std::string& path, int x, int y) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, path.c_str()) == 0) return 0xDEAD;
  image.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
  if (png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) == 0) return 0xDEAD;
  const size_t at = (static_cast<size_t>(y) * image.width + static_cast<size_t>(x)) * 3;
  return static_cast<uint32_t>(pixels[at] << 16 | pixels[at + 1] << 8 | pixels[at + 2]);
}

uint32_t saved_centre(const std::string& path) { return saved_pixel(path, 320, 240); }

TEST_F(MainLoopRuns, TitleLayersScrollAtHalfSpeedAndTheTopLayerBlinks) {
  // Title pass p (counter p) is flip p - 1. The placeholder top layer is a
  // band over (160, 360)-(480, 420); the scrolling layer is outlined at its
  // edges, so at counter 200 its two copies meet at x 99 | 100.
  run_request request;
  request.max_flips = 200;
  request.no_raster = false;
  request.shots = {8, 9, 199};
  const auto run = play(request);
  ASSERT_EQ(run.flips, 200);
  const auto at = [&](int flip, int x, int y) {
    char name[32];
    std::snprintf(name, sizeof name, "/flip-%06d.png", flip);
    return saved_pixel(dir.path() + name, x, y);
  };
  // Counter 9 shows the top layer, counter 10 hides it.
  EXPECT_NE(at(8, 320, 390), at(8, 320, 240));
  EXPECT_EQ(at(9, 320, 390), at(9, 320, 240));
  // Counter 200: the seam lies at 200 / 2 = 100.
  const uint32_t fill = at(199, 320, 240);
  EXPECT_NE(at(199, 99, 240), fill);
  EXPECT_NE(at(199, 100, 240), fill);
  EXPECT_EQ(at(199, 98, 240), fill);
  EXPECT_EQ(at(199, 101, 240), fill);
  EXPECT_EQ(at(199, 200, 240), fill);
}

TEST_F(MainLoopRuns, TransitionClosesToBlackOnItsThirtiethPass) {
  // z at flip 100 draws nothing, so the transition's passes 1-30 are flips
  // 100-129: in pass 30 the boxes meet and the centre is black; in pass 29
  // and in the game loop's first pass the emblem covers the centre.
  run_request request;
  request.script = "100 z\n";
  request.max_flips = 132;
  request.no_raster = false;
  request.shots = {128, 129, 130};
  const auto run = play(request);
  ASSERT_EQ(run.flips, 132);
  EXPECT_NE(saved_centre(dir.path() + "/flip-000128.png"), 0u);
  EXPECT_EQ(saved_centre(dir.path() + "/flip-000129.png"), 0u);
  EXPECT_NE(saved_centre(dir.path() + "/flip-000130.png"), 0u);
}

TEST_F(MainLoopRuns, EscOrAClosedWindowEndsEveryLoop) {
  struct end_case {
    const char* name;
    const char* script;
    int flips;
    const char* exit;
  };
  const end_case cases[] = {
      {"Esc in the title", "50 esc\n", 50, "esc"},
      {"Esc in the transition", "10 z\n20 esc\n", 20, "esc"},
      {"Esc in the game loop", "10 z\n60 esc\n", 60, "esc"},
      {"closed in the title", "50 close\n", 50, "closed"},
      {"closed in the transition", "10 z\n25 close\n", 25, "closed"},
      {"closed in the game loop", "10 z\n80 close\n", 80, "closed"},
  };
  for (const end_case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto run = play(c.script, 1000);
    EXPECT_EQ(run.result, 0);
    EXPECT_EQ(run.flips, c.flips);
    EXPECT_EQ(run.exit, c.exit);
  }
}

// Without images the game shows only black, so start-up says so once.
TEST(MainLoopStartUp, SaysSoWhenTheFolderHoldsNoImages) {
  struct assets_case {
    const char* name;
    std::function<void(const scoped_workdir&)> make;
    bool warned;
  };
  const assets_case cases[] = {
      {"nothing", [](const scoped_workdir&) {}, true},
      {"a file named Image", [](const scoped_workdir& d) { d.write_file("Image", "x"); }, true},
      {"only a Sound folder", [](const scoped_workdir&) { mkdir("Sound", 0755); }, true},
      {"an Image folder", [](const scoped_workdir&) { mkdir("Image", 0755); }, false},
      {"an image folder", [](const scoped_workdir&) { mkdir("image", 0755); }, false},
      {"an Image.hal archive",
       [](const scoped_workdir& d) { d.write_file("Image.hal", ""); }, false},
  };
  for (const assets_case& c : cases) {
    SCOPED_TRACE(c.name);
    const scoped_workdir dir(false);
    c.make(dir);
    testing::internal::CaptureStderr();
    const auto run = play("", 3);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(run.result, 0);
    EXPECT_EQ(run.flips, 3);  // the game goes on
    EXPECT_EQ(said, c.warned ? "quillmere: no Image folder or Image.hal in " + dir.path() +
                                   "; nothing will be drawn\n"
                             : "");
  }
}

}  // namespace
