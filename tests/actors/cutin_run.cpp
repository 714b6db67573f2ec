// The cut-ins under the headless clock: how many frames each flips, when
// its sound starts, a closed window, the zoom about the unit, the frozen
// stage told that a modal loop ran, and the capture given back.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

#include "actors/cutin.h"
#include "actors/unit.h"
#include "core/globals.h"
#include "core/quit.h"
#include "fixtures/test_stage.h"
#include "platform/headless.h"
#include "platform/internal.h"

namespace {

uint32_t rgb_at(int x, int y) {
  return headless::read_back_buffer().at(static_cast<size_t>(y) * 640 + x) & 0xFFFFFFu;
}

enum class cutin { move, portrait, flash };

class CutinRun : public headless_stage_test {
 protected:
  void SetUp() override {
    current_stage = &stage;
    camera_x = 0;
    camera_y = 0;
    unit.x = 300;
    unit.y = 200;
    unit.width = 40;
    unit.height = 40;
  }
  void TearDown() override {
    camera_x = 0;
    camera_y = 0;
    headless_stage_test::TearDown();
  }

  void show(cutin which) {
    switch (which) {
      case cutin::move: unit.show_move_cutin(24); break;
      case cutin::portrait: unit.show_portrait_cutin(1); break;
      case cutin::flash: unit.show_flash_cutin(); break;
    }
  }

  // Runs one cut-in; its flips, and whether every image it made is gone.
  int run(cutin which, bool* capture_freed = nullptr) {
    stage.modal_flag = 0;
    const kit_handle before_handle = make_empty_image(1, 1, 0);
    const int before = headless::flips();
    show(which);
    const int flips = headless::flips() - before;
    const kit_handle after_handle = make_empty_image(1, 1, 0);
    if (capture_freed != nullptr) {
      *capture_freed = true;
      for (kit_handle h = before_handle + 1; h < after_handle; ++h) {
        if (platform_internal::find_image(h) != nullptr) *capture_freed = false;
      }
    }
    return flips;
  }

  test_stage stage;
  UNIT unit;
};

struct length_row {
  cutin which;
  const char* name;
  int flips;
  int sound_flip;  // the flip stamped on its sound
};

constexpr std::array<length_row, 3> length_rows{{
    {cutin::move, "move: 5 zoom in, 70 passes, 5 zoom out", 80, 5},
    {cutin::portrait, "portrait: the same 80", 80, 5},
    {cutin::flash, "flash: 25 passes, sound at once", 25, 0},
}};

TEST_F(CutinRun, FramesSoundModalNoteAndCapture) {
  start("");
  for (const length_row& r : length_rows) {
    SCOPED_TRACE(r.name);
    headless::clear_sound_log();
    const int first = headless::flips();
    bool freed = false;
    EXPECT_EQ(run(r.which, &freed), r.flips);
    EXPECT_TRUE(freed);
    EXPECT_EQ(stage.modal_ran(), 1);
    ASSERT_EQ(count_log("play Sound\\e_cutin.wav"), 1);
    EXPECT_EQ(headless::sound_log().front(),
              std::to_string(first + r.sound_flip) + " play Sound\\e_cutin.wav");
    EXPECT_FALSE(quit_requested());
  }
}

struct close_row {
  cutin which;
  const char* name;
  int flips;
};

// The window closes at flip 20: the move and portrait cut-ins stop their
// passes at pass 15 and still zoom out; the flash ends at pass 20.
constexpr std::array<close_row, 3> close_rows{{
    {cutin::move, "move", 5 + 15 + 5},
    {cutin::portrait, "portrait", 5 + 15 + 5},
    {cutin::flash, "flash", 20},
}};

class CutinClose : public CutinRun, public ::testing::WithParamInterface<close_row> {};

TEST_P(CutinClose, ClosedWindowCutsThePassesShort) {
  const close_row& r = GetParam();
  start("20 close");
  bool freed = false;
  EXPECT_EQ(run(r.which, &freed), r.flips);
  EXPECT_TRUE(freed);
  EXPECT_TRUE(quit_requested());
  EXPECT_EQ(stage.modal_ran(), 1);
  // Once the quit is on its way, a later cut-in shows nothing.
  EXPECT_EQ(run(r.which), 0);
  EXPECT_EQ(stage.modal_ran(), 1);
}

INSTANTIATE_TEST_SUITE_P(CutinRun, CutinClose, ::testing::ValuesIn(close_rows),
                         [](const ::testing::TestParamInfo<close_row>& info) {
                           return std::string(info.param.name);
                         });

struct zoom_row {
  const char* name;
  int centre_x, centre_y;  // the unit's centre on screen
  int probe_x, probe_y;
  bool red;
};

// The frozen screen has a red 20x20 square in its top-left corner; the last
// frame is the zoom-out step 0.3 about the unit.
constexpr std::array<zoom_row, 4> zoom_rows{{
    {"at the top-left corner the picture grows right and down", 0, 0, 24, 24, true},
    {"off the left edge L is 0, not negative", -100, 0, 24, 24, true},
    {"centred, the corner is pushed off screen", 320, 240, 5, 5, false},
    {"at the left edge, half way down, it grows only right", 0, 240, 10, 0, false},
}};

TEST_F(CutinRun, MoveCutinZoomsAboutTheUnit) {
  start("", true);
  for (const zoom_row& r : zoom_rows) {
    SCOPED_TRACE(r.name);
    draw_box(0, 0, 640, 480, make_colour(0, 0, 0), 1);
    draw_box(0, 0, 20, 20, make_colour(255, 0, 0), 1);
    flip_screen();
    unit.x = r.centre_x - unit.width / 2;
    unit.y = r.centre_y - unit.height / 2;
    run(cutin::move);
    const uint32_t colour = rgb_at(r.probe_x, r.probe_y);
    EXPECT_EQ(colour == 0xFF0000u, r.red) << std::hex << colour;
  }
}

TEST_F(CutinRun, PortraitCutinZoomsAboutTheBodyBox) {
  start("", true);
  draw_box(0, 0, 640, 480, make_colour(0, 0, 0), 1);
  draw_box(0, 0, 20, 20, make_colour(255, 0, 0), 1);
  flip_screen();
  // The body's top-left at the camera's corner: the corner stays put.
  camera_x = 1000;
  camera_y = 500;
  unit.x = 1000;
  unit.y = 500;
  run(cutin::portrait);
  EXPECT_EQ(rgb_at(24, 24), 0xFF0000u);
}

TEST(CutinNames, TablesAsTheGameWritesThem) {
  EXPECT_STREQ(move_cutin_names[22], move_cutin_names[24]);
  EXPECT_STREQ(move_cutin_names[4], "「シャイニング・プラネット」");
  EXPECT_STREQ(move_cutin_names[30], "「シャイニングプラネット」");
  EXPECT_STREQ(move_cutin_names[39], "「39」");
  EXPECT_STREQ(portrait_cutin_names[1], "「ホーリー・ブレイブ」");
  EXPECT_STREQ(portrait_cutin_names[8], "「最終破壊」");
  // A full-width space after the first word, a plain one before the bracket.
  const unsigned char sudden_death[] = {0x81, 0x75, 0x8e, 0x45, 0x90, 0x77, 0x81, 0x40,
                                        0x83, 0x54, 0x83, 0x68, 0x83, 0x93, 0x81, 0x45,
                                        0x83, 0x66, 0x83, 0x58, 0x20, 0x81, 0x76, 0x00};
  EXPECT_STREQ(move_cutin_names[5], reinterpret_cast<const char*>(sudden_death));
  for (const char* name : move_cutin_names) EXPECT_LE(std::strlen(name), 49u) << name;
}

}  // namespace
