// The moving states side by side in normal mode and Mari mode: the sound and
// strength of every jump, the cell each state shows, and how much faster the
// accelerated run is in normal mode.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "actors/deer.h"
#include "core/image_catalogue.h"
#include "core/input.h"
#include "fixtures/player_stage.h"
#include "fixtures/test_stage.h"

namespace {

// Runs the same moving states through normal mode and Mari mode from tables, each row starting
// from fresh(), setting p.mode directly and stepping with frame() before checking the vertical
// speed, the sound log, the shown image or the distance covered. Because the mode is written
// straight into p.mode after fresh(), set_mode and its side effects stay out of these cases. The
// three image groups below are the sheets the cell table indexes. SetUp adds tell_pictures_apart
// to the shared player fixture for every test here.
constexpr int32_t normal = deer::normal_mode;
constexpr int32_t mari = deer::mari_mode;

// The cell table names one of these groups plus a cell number, so each row states both the sheet
// and the picture it expects.
constexpr image_group walk_sheet = images("Image\\ulvaq01.png");
constexpr image_group pose_sheet = images("Image\\ulvaq03.png");
constexpr image_group mari_sheet = images("Image\\mari01.png");

class DeerMoves : public player_stage_test {
 protected:
  void SetUp() override {
    player_stage_test::SetUp();
    tell_pictures_apart();
  }
};

// Every jump skill on (low 3, double 4, high 5), so the keys choose the
// strength; each jump plays exactly one sound.
TEST_F(DeerMoves, JumpSoundsAndStrengthsInBothModes) {
  // One row per jump: the starting state and keys, the vspeed the jump must set and the single
  // sound file it must play.
  const struct {
    const char* what;
    int32_t mode, state;
    bool airborne, down, up;
    int32_t vspeed;
    const char* sound;
  } cases[] = {
      {"ground, down held", normal, 1, false, true, false, 13, "ulvaq02C.wav"},
      {"ground, up held", normal, 1, false, false, true, 19, "ulvaq02B.wav"},
      {"ground", normal, 1, false, false, false, 17, "ulvaq02.wav"},
      {"double jump, down held", normal, 0, true, true, false, 13, "ulvaq02C.wav"},
      {"double jump, up held", normal, 0, true, false, true, 17, "ulvaq02.wav"},
      {"double jump from a dash jump, down held", normal, 5, true, true, false, 13, "ulvaq02C.wav"},
      {"jump out of a dash", normal, 4, false, true, false, 18, "ulvaq02.wav"},
      {"double jump out of an air dash", normal, 9, true, true, false, 18, "ulvaq02.wav"},

      {"ground, down held", mari, 1, false, true, false, 13, "ulvaq02.wav"},
      {"ground, up held", mari, 1, false, false, true, 19, "ulvaq02.wav"},
      {"ground", mari, 1, false, false, false, 17, "ulvaq02.wav"},
      {"double jump, down held", mari, 0, true, true, false, 13, "ulvaq02.wav"},
      {"double jump", mari, 0, true, false, false, 17, "ulvaq02.wav"},
      {"double jump from a dash jump, down held", mari, 5, true, true, false, 13, "ulvaq02.wav"},
      {"jump out of a dash", mari, 4, false, true, false, 18, "ulvaq02.wav"},
      {"double jump out of an air dash", mari, 9, true, true, false, 18, "ulvaq02.wav"},
  };
  for (const auto& c : cases) {
    // The same text appears in both halves of the table, so the trace adds the mode to tell the
    // failing row apart.
    SCOPED_TRACE(std::string(c.mode == mari ? "Mari: " : "normal: ") + c.what);
    fresh();
    p.mode = c.mode;
    skill(3);
    skill(4);
    skill(5);
    // Airborne rows lift the body to y 100 with no ground and no vertical speed, so the press is
    // taken as a jump in the air; ground rows keep the place fresh() gave them.
    if (c.airborne) {
      p.y = 100;
      p.grounded = 0;
      p.vspeed = 0;
    }
    p.state = c.state;
    p.state_timer = 1;  // past the dash's and the air dash's own sound
    game_input.down = c.down;
    game_input.up = c.up;
    game_input.jump_pressed = 1;
    frame();
    // In normal mode down gives 13 with the C sound, up gives 19 with the B sound on the ground
    // but only 17 in a double jump, and jumps out of a dash or air dash give 18 even with down
    // held; Mari mode keeps every strength but every row expects ulvaq02.wav.
    EXPECT_EQ(p.vspeed, c.vspeed);
    EXPECT_EQ(count_log(std::string("play Sound\\") + c.sound), 1);
    // plays() must be 1, so no second sound, such as the dash's own, shares the jump's frame.
    EXPECT_EQ(plays(), 1);
  }
}

// Right held from the start of the state (see hold_right_in); the cell is
// the one shown after the frames.
TEST_F(DeerMoves, CellsOfTheMovingStatesInBothModes) {
  // Each row: mode and state, whether airborne, the vspeed and anim_counter written after
  // hold_right_in, whether jump is pressed on the last frame, how many frames run and which cell
  // of which sheet must show.
  const struct {
    const char* what;
    int32_t mode, state;
    bool airborne;
    int32_t vspeed, anim;
    bool jump;
    int frames;
    image_group sheet;
    int32_t cell;
  } cases[] = {
      {"walk, counter 1", normal, 1, false, 0, 0, false, 1, walk_sheet, 0},
      {"walk, counter 3", normal, 1, false, 0, 0, false, 3, walk_sheet, 1},
      {"walk, counter 8", normal, 1, false, 0, 0, false, 8, walk_sheet, 2},
      {"walk, counter 11", normal, 1, false, 0, 0, false, 11, walk_sheet, 3},
      {"walk, counter wrapped", normal, 1, false, 0, 0, false, 12, walk_sheet, 0},
      {"jump from a walk: after the keys", normal, 1, false, 0, 3, true, 1, walk_sheet, 0},
      {"rising", normal, 0, true, 10, 0, false, 1, walk_sheet, 3},
      {"rising at speed 1", normal, 0, true, 2, 0, false, 1, walk_sheet, 3},
      {"falling from speed 0", normal, 0, true, 1, 0, false, 1, walk_sheet, 0},
      {"dash", normal, 4, false, 0, 0, false, 1, pose_sheet, 0},
      {"glide", normal, 8, false, 0, 0, false, 1, pose_sheet, 0},
      {"air dash", normal, 9, true, 0, 0, false, 1, pose_sheet, 0},
      {"dash jump spins, timer 1", normal, 5, true, 0, 0, false, 1, pose_sheet, 2},
      {"dash jump spins, timer 7", normal, 5, true, 0, 0, false, 7, pose_sheet, 8},
      {"dash jump spins, timer 8", normal, 5, true, 0, 0, false, 8, pose_sheet, 1},
      {"dive", normal, 13, true, 0, 0, false, 1, pose_sheet, 0},

      {"walk, counter 1", mari, 1, false, 0, 0, false, 1, mari_sheet, 0},
      {"walk, counter 3", mari, 1, false, 0, 0, false, 3, mari_sheet, 1},
      {"walk, counter 6", mari, 1, false, 0, 0, false, 6, mari_sheet, 0},
      {"walk, counter 9", mari, 1, false, 0, 0, false, 9, mari_sheet, 1},
      {"walk, counter 11", mari, 1, false, 0, 0, false, 11, mari_sheet, 1},
      {"jump from a walk: before the keys", mari, 1, false, 0, 3, true, 1, mari_sheet, 1},
      {"rising", mari, 0, true, 10, 0, false, 1, mari_sheet, 0},
      {"rising at speed 1", mari, 0, true, 2, 0, false, 1, mari_sheet, 0},
      {"falling from speed 0", mari, 0, true, 1, 0, false, 1, mari_sheet, 1},
      {"dash", mari, 4, false, 0, 0, false, 1, mari_sheet, 2},
      {"glide", mari, 8, false, 0, 0, false, 1, mari_sheet, 2},
      {"air dash", mari, 9, true, 0, 0, false, 1, mari_sheet, 2},
      {"dash jump, timer 1", mari, 5, true, 0, 0, false, 1, mari_sheet, 2},
      {"dash jump, timer 8", mari, 5, true, 0, 0, false, 8, mari_sheet, 2},
      {"dive", mari, 13, true, 0, 0, false, 1, mari_sheet, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.mode == mari ? "Mari: " : "normal: ") + c.what);
    fresh();
    p.mode = c.mode;
    hold_right_in(c.state, c.airborne, false);
    p.vspeed = c.vspeed;
    p.anim_counter = c.anim;
    // These frames plus the single frame below make c.frames in all, so a jump press lands on the
    // last one; in walk rows the counter then equals the frame count.
    frames(c.frames - 1);
    game_input.jump_pressed = c.jump;
    frame();
    EXPECT_EQ(p.state, c.jump ? 0 : c.state);
    // Normal walk cells step 0, 1, 2, 3 as the counter reaches 1, 3, 8 and 11 and return to 0 at
    // 12, while Mari alternates 0 and 1; with anim 3 and a jump, normal shows cell 0 because the
    // cell is picked after the jump clears the counter, Mari shows cell 1 from the counter before
    // it.
    EXPECT_EQ(p.image, c.sheet[c.cell]);
  }
}

// Accelerated means skill 16 on and action held; the swing's steering in
// the air stays at 4. dy -1: left to gravity.
TEST_F(DeerMoves, NormalModeSpeedsPlainAndAccelerated) {
  // Each row: state, airborne, accelerated, frame count, x distance and y distance. Accelerated
  // rows double the plain distance, a walk covering 32 in 8 frames and 64 fast, except the dive
  // (30 to 54 in 3 frames, falling 18 then 25 a frame) and the swing in the air, which stays at
  // 16.
  const run_case cases[] = {
      {"walk", 1, false, false, 8, 32, 0},
      {"fast walk", 1, false, true, 8, 64, 0},
      {"air steer", 0, true, false, 4, 16, -1},
      {"fast air steer", 0, true, true, 4, 32, -1},
      {"dash", 4, false, false, 8, 56, 0},
      {"fast dash", 4, false, true, 8, 112, 0},
      {"glide", 8, false, false, 4, 32, 0},
      {"fast glide", 8, false, true, 4, 64, 0},
      {"air dash", 9, true, false, 8, 56, -1},
      {"fast air dash", 9, true, true, 8, 112, -1},
      {"dash jump", 5, true, false, 4, 28, -1},
      {"fast dash jump", 5, true, true, 4, 56, -1},
      {"dive", 13, true, false, 3, 30, 1 + 3 * 18},
      {"fast dive", 13, true, true, 3, 54, 1 + 3 * 25},
      {"air slash", 7, true, false, 4, 16, -1},
      {"fast air slash", 7, true, true, 4, 32, -1},
      {"swing in the air", 2, true, false, 4, 16, -1},
      {"fast swing in the air", 2, true, true, 4, 16, -1},
  };
  for (const run_case& c : cases) {
    fresh();
    // expect_run applies the row's setup and checks both distances for that row.
    expect_run(c);
  }
}

}  // namespace
