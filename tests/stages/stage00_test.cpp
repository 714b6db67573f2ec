// The first town: the signboard's targets and its grant, the teacher's
// door into the duel room, the goal and the award body.
#include <gtest/gtest.h>

#include "stages/stage00.h"
#include "stages/stage_harness.h"

namespace {

// Adds nothing to the harness. Each test resets or starts the input script, enters stage 0, places
// the player and advances frames with step, so any state a test sets before enter is what the
// stage sees on its first frame.
class FirstTown : public StageHarness {};

// The limits are 900 frames for cell 0 and 1440 for cells 31 and 22. Meeting all three exactly
// grants the technique and shows two pages. Missing by one frame (901), or cell 22 holding
// no_time, shows one page and grants nothing. Each page plays page.wav once, so the page count and
// the sound count must match.
TEST_F(FirstTown, TheSignboardGrantsOnlyWhenEveryTargetIsMet) {
  struct sign_case {
    const char* name;
    int32_t cell0;
    int32_t cell31;
    int32_t cell22;
    int32_t pages;
    int32_t granted;
  };
  const sign_case cases[] = {
      {"every target met at its limit", 900, 1440, 1440, 2, 1},
      {"one frame over", 901, 1440, 1440, 1, 0},
      {"a cell never cleared", 900, 1440, deer::no_time, 1, 0},
  };
  for (const sign_case& c : cases) {
    SCOPED_TRACE(c.name);
    // Resetting the player per case keeps a grant from an earlier case out of the next one.
    player = deer{};
    start(presses("down", 1, 400) + "100 up\n",
          {.best_great_times = {{0, c.cell0}, {31, c.cell31}, {22, c.cell22}}});
    enter(0);
    stand_at(510, 270);
    for (int i = 0; i < 150; ++i) step();
    stage00& town = stage_as<stage00>();
    EXPECT_EQ(town.signboards[0].page_count, c.pages);
    EXPECT_EQ(town.signboards[0].kind, 6);
    EXPECT_EQ(count_log("play Sound\\page.wav"), c.pages);
    EXPECT_EQ(player.techniques[1], c.granted);
  }
}

// All three times are under their limits, so the first reading grants. The second reading then
// replays both pages and must leave techniques[1] unchanged.
TEST_F(FirstTown, ReadingTheSignboardAgainChangesNothing) {
  start(presses("down", 1, 600) + "100 up\n300 up\n",
        {.best_great_times = {{0, 800}, {31, 1000}, {22, 1200}}});
  enter(0);
  stand_at(510, 270);
  for (int i = 0; i < 120; ++i) step();
  EXPECT_EQ(player.techniques[1], 1);
  player.techniques[1] = 1;
  for (int i = 0; i < 200; ++i) step();
  EXPECT_EQ(count_log("play Sound\\page.wav"), 4);  // two readings of two pages
  EXPECT_EQ(player.techniques[1], 1);
}

// The teacher's talk runs four pages and then moves the player into room 102. The room keeps the
// town's name.
TEST_F(FirstTown, TheTeachersTalkLeadsIntoTheDuelRoomNextFrame) {
  start(presses("down", 1, 400) + "100 up\n");
  enter(0);
  stand_at(360, 120);
  const int passes = step_until([&] { return player.get_stage_no() == 102; }, 200);
  ASSERT_GE(passes, 0);
  EXPECT_EQ(count_log("play Sound\\page.wav"), 4);
  EXPECT_EQ(player.x, 0);
  // Put at y 400, then the room's first frame lets the player fall.
  EXPECT_GE(player.y, 400);
  EXPECT_LE(player.y, 402);
  char name[STAGE::name_bytes] = {};
  stage().get_name(name);
  EXPECT_STREQ(name, "木砂町");  // the duel is credited to the town's cell
}

// The goal sits at 600,400 and the player is dropped at 590,420 on it. One step sets clear_state 1
// with great 0. Playing on returns to the field map with clear_state 2.
TEST_F(FirstTown, TheGoalClearsTheTownWithoutGreat) {
  start("");
  enter(0);
  stage00& town = stage_as<stage00>();
  EXPECT_EQ(town.goals[0].alive, 1);
  EXPECT_EQ(town.goals[0].x, 600);
  EXPECT_EQ(town.goals[0].y, 400);
  EXPECT_EQ(town.spawn_count, 1);  // one slot: the goal is placed once
  player.x = 590;
  player.y = 420;
  step();
  EXPECT_EQ(town.clear_state, 1);
  EXPECT_EQ(town.great, 0);
  const int passes = step_while_playing(400);
  ASSERT_GE(passes, 0);
  EXPECT_EQ(town.clear_state, 2);
  EXPECT_EQ(field_map.state, 1);
}

// The close entry at frame 5 ends the award's window before any star is given.
TEST_F(FirstTown, AnAwardCutShortByAClosedWindowGivesNothing) {
  start("5 close\n");
  enter(0);
  const int32_t stars = player.get_stars();
  stage().award_clear(player);
  EXPECT_EQ(player.get_stars(), stars);
}

TEST_F(FirstTown, TheDefaultClearAwardGivesOneStar) {
  start(presses("down", 1, 50));
  enter(0);
  const int32_t stars = player.get_stars();
  stage().award_clear(player);
  EXPECT_EQ(player.get_stars(), stars + 1);
}

}  // namespace
