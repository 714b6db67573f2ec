// Thrown and mode weapons: lifetimes and hit boxes, their flight from the
// firing point in both facings, how the map-aware ones end at walls, the
// stroll saw's rolling and climbing, and the copies their drawings lay down.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "actors/shot.h"
#include "core/globals.h"
#include "core/image_catalogue.h"
#include "core/stage.h"
#include "fixtures/shot_timeline.h"
#include "fixtures/test_stage.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "shot_bullets_drawing.h"

namespace {

// The map is columns by rows cells, and every load passes columns*50 by rows*50 pixels, so a cell
// is 50 px and the map is 1000 px square.
constexpr int columns = 20;
constexpr int rows = 20;

// A 1000x1000 map: a floor along the bottom row (y 950) and, where asked, a
// step 200 high at x 500-549 (top at y 750) and a ceiling cell right
// above the height of its top, beside it.
std::vector<int32_t> room(bool step, int ceiling_column = -1) {
  // Cells are stored column by column, with cell (c, r) at table[c * rows + r]; 0 is open and 1 is
  // solid.
  std::vector<int32_t> table(columns * rows, 0);
  // Row 19 spans y 950 to 999, so the floor's top is at y 950.
  for (int c = 0; c < columns; ++c) table[c * rows + 19] = 1;
  if (step) {
    // Column 10 spans x 500 to 549 and rows 15 to 18 span y 750 to 949, so the step stands on the
    // floor with its face at x 500.
    for (int r = 15; r <= 18; ++r) table[10 * rows + r] = 1;
  }
  // Row 14 spans y 700 to 749, just above the step's top. The tests pass columns 9 and 11, the
  // cells on either side of the step, and -1 leaves the ceiling out.
  if (ceiling_column >= 0) table[ceiling_column * rows + 14] = 1;
  return table;
}

class ActorsShotThrown : public ::testing::Test {
 protected:
  void SetUp() override {
    // The shots find the map through current_stage, so each test points it at this fixture's
    // stage, and TearDown puts the old pointer back.
    previous = current_stage;
    current_stage = &stage;
    open_room();
  }
  void TearDown() override { current_stage = previous; }

  // Tests that need the step or a ceiling load their own room over this one.
  void open_room() { stage.map.load(columns * 50, rows * 50, room(false)); }

  // From (300, 300) a shot starts 650 px above the open room's floor.
  static shot fired(int32_t kind, double angle, int32_t mode = 0, double x = 300,
                    double y = 300) {
    return fired_shot(kind, angle, mode, x, y, 100);
  }

  STAGE stage;
  STAGE* previous = nullptr;
};

TEST_F(ActorsShotThrown, HitBoxTimelinesAndLifetimes) {
  // Each row gives kind, angle and mode first; expect_timeline checks the rest against the run
  // recorded by run_to_end.
  const shot_case cases[] = {
      {5, 0, 0, 100, 1, 99, 99, 25, 25, 3, 0, 1},
      {11, 1, 0, 40, -1, -1, 0, 100, 95, 0, 0, 100},   // the bow never hits
      {34, 0, 0, 40, 1, 39, 39, 30, 30, 2, 5, 1},
      {35, 1, 0, 132, 1, 131, 131, 40, 40, 0, 5, 25},
      {40, 0, 0, 100, 51, 99, 49, 100, 100, 4, 3, 30},  // not in its first 50 frames
      {46, 0, 0, 70, 1, 69, 69, 50, 50, 5, 3, 30},
      {52, 1, 0, 90, 1, 89, 89, 34, 34, 0, 5, 30},
      {56, 0, 0, 400, 1, 399, 399, 10, 20, 7, 5, 5},
      {56, 0, 2, 10, 1, 10, 10, 10, 20, 7, 5, 60},     // watched for 10 updates
      {73, 0, 0, 80, 1, 79, 79, 30, 30, 0, 8, 18},
      {75, 0, 0, 70, 1, 69, 69, 45, 45, 2, 5, 30},
      {80, 0, 0, 300, 1, 299, 299, 10, 10, 0, 5, 5},
      {111, 0, 0, 28, 1, 27, 27, 200, 200, 6, 20, 30},
      {115, 1, 0, 100, 41, 99, 59, 20, 20, 7, 7, 15},
      {117, 1, 0, 200, 31, 199, 109, 150, 150, 0, 5, 60},
      {120, 0, 0, 70, 1, 69, 69, 500, 500, 7, 85, 85},
      {120, 0, 1, 70, -1, -1, 0, 500, 500, 7, 85, 85},
  };
  for (const shot_case& c : cases) {
    // Kind 56 in mode 2 is watched for its first ten updates only.
    const int limit = c.kind == 56 && c.mode == 2 ? 10 : 1000;
    expect_timeline(c, run_to_end(fired(c.kind, c.angle, c.mode), limit));
  }
}

// Fired at (300, 300) in the open: where the box is after some updates.
TEST_F(ActorsShotThrown, FlightFromTheFiringPoint) {
  // This is pi/2. For the knife the angle is in radians with y growing downward, so at down it
  // moves 36 in y where at 0 it moves 36 in x. For the boomerang, iron ball, Yagrush and falling
  // star the angle acts as a facing, 1 to the right and 0 to the left.
  const double down = 1.57079632675;
  // As worked checks, 3 updates at 8 put the flying shot at 324. The boomerang's left throw at 124
  // mirrors 476 about the firing x of 300, and the Yagrush's left rush at -210 mirrors 810 the
  // same way.
  const place_case cases[] = {
      {"flying shot, 8 along its angle", 5, 0, 0, 3, 324, 300},
      {"knife, 18 a frame", 34, 0, 0, 2, 336, 300},
      {"knife downwards", 34, down, 0, 2, 300, 336},
      {"boomerang out", 35, 1, 0, 20, 460, 300},
      {"boomerang at its turn", 35, 1, 0, 52, 476, 300},
      {"boomerang coming back", 35, 1, 0, 53, 468, 300},
      {"boomerang thrown left", 35, 0, 0, 52, 124, 300},
      {"aqua drifts back 2 at first", 40, 0, 0, 1, 298, 300},
      {"aqua gathered", 40, 0, 0, 50, 249, 300},
      {"aqua rushes 13", 40, 0, 0, 51, 262, 300},
      {"wind speeds up", 46, 0, 0, 5, 307.5, 300},
      {"wind at 15", 46, 0, 0, 6, 322.5, 300},
      {"iron ball right", 52, 1, 0, 10, 330, 245},
      {"iron ball left", 52, 0, 0, 1, 297, 294},
      {"spirit force sways up", 56, 0, 0, 1, 302, 298},
      {"spirit force with a rising speed", 56, 0, 3, 1, 304, 297},
      {"wood chip", 73, 0, 0, 2, 308, 300},
      {"arrow", 75, 0, 0, 2, 320, 300},
      {"pellet at 4", 80, 0, 0, 2, 308, 300},
      {"pellet at its mode's speed", 80, 0, 6, 2, 312, 300},
      {"Yagrush waits", 117, 1, 0, 30, 300, 300},
      {"Yagrush rushed", 117, 1, 0, 50, 810, 300},
      {"Yagrush back, dipped", 117, 1, 0, 70, 300, 330},
      {"Yagrush rushes left", 117, 0, 0, 50, -210, 300},
      {"Yagrush after the second rush", 117, 1, 0, 140, 300, 300},
      {"falling star rises forward", 115, 1, 0, 1, 306, 285},
      {"falling star leftwards", 115, 0, 0, 1, 294, 285},
      {"falling star at the top of its flight", 115, 1, 0, 30, 480, 67.5},
      {"the column's box", 115, 1, 0, 41, 477, 47.5},
  };
  // A tolerance is used because some places, such as 307.5 and 67.5, are fractional.
  for (const place_case& c : cases) expect_place(c, fired(c.kind, c.angle, c.mode), 1e-6);
}

TEST_F(ActorsShotThrown, FallingStarDropsItsColumnFromTheSameHeight) {
  shot s = fired(115, 1);
  // After 41 updates the star has become the 25 by 50 column, the same state as the place table's
  // last row.
  for (int i = 0; i < 41; ++i) s.update();
  EXPECT_EQ(s.width, 25);
  EXPECT_EQ(s.height, 50);
  const double top = s.y;
  s.update();
  EXPECT_DOUBLE_EQ(s.y, top + 25);
  // Fourteen more updates make 15 drops of 25, or 375 in all, and the column is back at its first
  // top.
  for (int i = 0; i < 14; ++i) s.update();
  EXPECT_DOUBLE_EQ(s.y, top) << "every 15 frames back up 375";
}

TEST_F(ActorsShotThrown, MarisOrbHoversUntilItsAgeIsMoved) {
  shot s = fired(83, 0);
  // 500 updates leave the age under 90 and x at 300, so the orb keeps hovering however long it
  // waits.
  for (int i = 0; i < 500; ++i) s.update();
  ASSERT_EQ(s.kind, 83);
  EXPECT_LT(s.age, 90);
  EXPECT_EQ(s.x, 300);
  // After set_age(90), 29 updates reach age 119 without moving, and the 30th update, at age 120,
  // moves the orb by 10.
  s.set_age(90);
  for (int i = 0; i < 29; ++i) s.update();
  EXPECT_EQ(s.age, 119);
  EXPECT_EQ(s.x, 300);
  s.update();
  EXPECT_DOUBLE_EQ(s.x, 310);
  // more starts at 1 to count the update just made; 91 updates span ages 120 to 210.
  int more = 1;
  while (s.kind != 0) {
    s.update();
    ++more;
  }
  EXPECT_EQ(more, 91) << "flies ages 120-209, reset at 210";
}

TEST_F(ActorsShotThrown, SpiritForceWithASpeedIsKeptInsideTheMapsHeight) {
  // The shot is fired at y 2000, below the 1000-high map. The expected 997 is that height less 3,
  // the rise that mode 3 gives in the place table.
  shot s = fired(56, 0, 3, 300, 2000);
  s.update();
  EXPECT_DOUBLE_EQ(s.y, 1000 - 3);
  EXPECT_EQ(s.blink, 60);
  EXPECT_EQ(s.stun, 5);
}

TEST_F(ActorsShotThrown, MissilesEndAtAWall) {
  stage.map.load(columns * 50, rows * 50, room(true));
  // Centres 10 px short of the step's face at x 500.
  const struct {
    int32_t kind, mode;
    int updates;
  } cases[] = {{34, 0, 1}, {75, 0, 1}, {73, 0, 3}, {80, 0, 3}, {80, 10, 1}};
  // The knife (18 a frame) and the arrow (10 a frame) pass x 500 in one update. The wood chip and
  // the pellet, at 4 a frame, are at 498 after two updates and cross on the third. Mode 10 gives
  // the pellet 10 a frame.
  for (const auto& c : cases) {
    shot s = fired(c.kind, 0, c.mode);
    // This is half of each kind's box: 30 square for kinds 34 and 73, 45 for kind 75 and 10 for
    // kind 80. So x and y set the box's corner, with its centre at (490, 850), level with the
    // middle of the step.
    const double half = c.kind == 34 || c.kind == 73 ? 15 : c.kind == 75 ? 22.5 : 5;
    s.x = 490 - half;
    s.y = 850 - half;
    int updates = 0;
    // The cap of 100 ends the loop if a missile never stops.
    while (s.kind != 0 && updates < 100) {
      s.update();
      ++updates;
    }
    EXPECT_EQ(updates, c.updates) << "kind " << c.kind << " mode " << c.mode;
  }
}

// The saw's states, in the order it goes through them, fired from the
// floor's height at a step; the run ends when the saw does.
struct saw_run {
  // Holds the truncated angle at each change, since the saw keeps its state in angle.
  std::vector<int32_t> states;
  int updates = 0;
};

// Builds kind 69 by hand at y 900, 50 above the floor's top. It records the starting angle, then
// each change of the truncated angle, until the saw ends or 1000 updates pass.
saw_run run_saw(double angle, double x) {
  shot s;
  s.kind = 69;
  s.angle = angle;
  s.x = x;
  s.y = 900;
  saw_run run;
  run.states.push_back(static_cast<int32_t>(angle));
  while (s.kind != 0 && run.updates < 1000) {
    s.update();
    ++run.updates;
    // The update that ends the saw is not recorded, so the last state kept is the one the saw
    // ended in.
    if (s.kind != 0 && static_cast<int32_t>(s.angle) != run.states.back()) {
      run.states.push_back(static_cast<int32_t>(s.angle));
    }
  }
  return run;
}

TEST_F(ActorsShotThrown, StrollSawRollsClimbsAndTurnsOverTheTop) {
  stage.map.load(columns * 50, rows * 50, room(true));
  // The saw is fired right from x 300 and left from x 700, on either side of the step; the left
  // states are the right ones less 1.
  const saw_run right = run_saw(1, 300);
  EXPECT_EQ(right.states, (std::vector<int32_t>{1, 2, 3, 2, 1, 2}))
      << "lands, meets the step, climbs, rolls over it, drops off, rolls to the edge";
  // In the open the saw lasts 501 updates by age, so ending in under 500 means it left the map.
  EXPECT_LT(right.updates, 500) << "it leaves the map on the right";
  const saw_run left = run_saw(0, 700);
  EXPECT_EQ(left.states, (std::vector<int32_t>{0, -1, -2, -1, 0, -1}));
  EXPECT_LT(left.updates, 500) << "it leaves the map on the left";
}

TEST_F(ActorsShotThrown, StrollSawEndsAtACeilingWhileClimbing) {
  const struct {
    double angle, x;
    int ceiling_column;
    std::vector<int32_t> states;
  } cases[] = {{1, 300, 9, {1, 2, 3}}, {0, 700, 11, {0, -1, -2}}};
  // The ceiling cell sits beside the step's face on the side the saw comes from: column 9 (x 450
  // to 499) for the rightward saw and column 11 (x 550 to 599) for the leftward one. Each run ends
  // in the climbing state, 3 or -2.
  for (const auto& c : cases) {
    stage.map.load(columns * 50, rows * 50, room(true, c.ceiling_column));
    const saw_run run = run_saw(c.angle, c.x);
    EXPECT_EQ(run.states, c.states) << "angle " << c.angle;
    EXPECT_LT(run.updates, 100) << "angle " << c.angle;
  }
}

TEST_F(ActorsShotThrown, StrollSawInTheOpenFallsUntilItsAgeRunsOut) {
  shot s = fired(69, 1);
  // With no floor the saw never lands, so only its age ends it.
  stage.map.load(columns * 50, rows * 50, std::vector<int32_t>(columns * rows, 0));
  int updates = 0;
  while (s.kind != 0 && updates < 1000) {
    s.update();
    ++updates;
  }
  EXPECT_EQ(updates, 501) << "reset once its age exceeds 500";
}

// Draw calls of each drawing, every picture a valid handle.
class ActorsShotThrownDrawing : public ActorsShotThrown {
 protected:
  void SetUp() override {
    ActorsShotThrown::SetUp();
    // A failed open stops the test here, before anything is drawn.
    ASSERT_NO_FATAL_FAILURE(kit.open(false));
    const kit_handle picture = make_empty_image(20, 20);
    ASSERT_GT(picture, 0);
    // Every catalogue entry gets the one 20 by 20 picture, so any image a drawing asks for is a
    // valid handle.
    image_handles.fill(picture);
  }
  void TearDown() override {
    // The kit is closed before the base TearDown restores current_stage, the reverse of SetUp's
    // order.
    kit.close();
    ActorsShotThrown::TearDown();
  }

  drawing_kit kit;
};

TEST_F(ActorsShotThrownDrawing, CopiesDrawnPerFrame) {
  // Kinds 115 and 117 appear with several third values, and their expected counts grow with them:
  // from 4 to 20 for kind 115 and from 1 to 21 for kind 117.
  const draw_case cases[] = {
      {5, 0, 3, 1},     {11, 1, 3, 1},     {34, 0, 3, 5},    {35, 1, 3, 7},    {40, 0, 3, 1},
      {46, 0, 3, 6},    {52, 1, 3, 1},     {56, 0, 3, 1},    {69, 1, 3, 1},    {69, 0, 3, 1},
      {73, 0, 3, 1},    {75, 0, 3, 5},     {80, 0, 3, 1},    {83, 0, 3, 1},    {111, 0, 3, 31},
      {115, 1, 3, 4},   {115, 1, 35, 10},  {115, 1, 41, 11}, {115, 1, 50, 20}, {117, 1, 3, 1},
      {117, 1, 40, 21}, {120, 0, 3, 6000},
  };
  for (const draw_case& c : cases) expect_draws(c, fired(c.kind, c.angle));
}

class ActorsShotThrownSounds : public headless_stage_test {};

TEST_F(ActorsShotThrownSounds, SoundsOverALifetime) {
  start("");
  test_stage room;
  current_stage = &room;
  const struct {
    int32_t kind;
    int updates;  // 0: to its end
    const char* sound;
    int plays;
  } cases[] = {
      {75, 0, "e_arrow", 1},
      {115, 0, "e_star", 1},
      {115, 0, "e_shot", 4},  // the drop at age 40, then every 15 frames
      {120, 0, "e_star", 1},
      {69, 30, "e_pazuso", 3},  // every 10 frames
  };
  for (const auto& c : cases) {
    // Clearing the log for each case keeps one case's plays out of the next case's count.
    headless::clear_sound_log();
    // An updates value of 0 runs the shot for up to 1000 updates, to its end. For kind 115 the
    // four e_shot plays come at ages 40, 55, 70 and 85.
    after(fired_shot(c.kind, 1, 0, 100, 300, 0), c.updates > 0 ? c.updates : 1000);
    EXPECT_EQ(count_log(std::string("play Sound\\") + c.sound + ".wav"), c.plays)
        << "kind " << c.kind << " " << c.sound;
  }
  // room is a local that goes out of scope when the test ends, so the global pointer is cleared
  // rather than left pointing at it.
  current_stage = nullptr;
}

}  // namespace
