// The stage manager: entering a stage from the field map and the door
// check with what it carries from room to room.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "actors/deer.h"
#include "core/globals.h"
#include "core/input.h"
#include "core/stage.h"
#include "platform/headless.h"
#include "stages/stage_harness.h"

namespace {

TEST(DoorWalkIn, NeedsTheFloorLineTheSpanAndAFreshUp) {
  door d;
  d.set(100, 400, 0, 0, 5);
  UNIT player;
  player.width = 30;
  player.height = 30;
  player.y = 420;  // bottom edge on the door's floor line
  player.state = 1;
  game_input.clear();
  game_input.up_pressed = 1;
  struct span_case {
    int32_t x;
    int32_t enters;
  };
  for (const span_case c : {span_case{80, 0}, {81, 1}, {139, 1}, {140, 0}}) {
    player.x = c.x;
    EXPECT_EQ(d.can_enter(player), c.enters) << "x " << c.x;
  }
  player.x = 110;
  player.y = 419;
  EXPECT_EQ(d.can_enter(player), 0);  // not on the floor line
  player.y = 420;
  player.state = 0;
  EXPECT_EQ(d.can_enter(player), 0);  // not standing
  player.state = 1;
  game_input.up_pressed = 0;
  game_input.up = 1;
  EXPECT_EQ(d.can_enter(player), 0);  // held, not just pressed
  game_input.up_pressed = 1;
  d.active = 0;
  EXPECT_EQ(d.can_enter(player), 0);
  game_input.clear();
}

class StageManagerDoors : public StageHarness {};

TEST_F(StageManagerDoors, EnteringStartsTheClockAtTheStartPoint) {
  start("");
  frame_counter = 555;
  enter(0);
  EXPECT_EQ(player.get_stage_no(), 0);
  EXPECT_EQ(player.x, 0);
  EXPECT_EQ(player.y, 400);
  EXPECT_EQ(stage().clock, 0);
  EXPECT_EQ(frame_counter, 0);
  EXPECT_EQ(camera_x, 0);
  EXPECT_EQ(camera_y, 400 - 280);  // the start point kept inside the view's margin
  char name[STAGE::name_bytes] = {};
  stage().get_name(name);
  EXPECT_STREQ(name, "木砂町");
  EXPECT_EQ(count_log("music 7"), 1);
}

TEST_F(StageManagerDoors, AnImmediateDoorCarriesTheVisitIntoTheRoom) {
  start("");
  enter(0);
  for (int i = 0; i < 30; ++i) step();
  STAGE& town = stage();
  town.set_kill_count(4);
  town.set_damage_taken(17);
  town.clock_wraps = 1;
  town.doors[0].set(-100000, -100000, 0, 400, 102);
  town.doors[0].active = 0;  // an immediate door needs no active flag
  town.doors[0].kind = 1;
  town.door_count = 1;
  const int flips_before = headless::flips();
  const int32_t frames_before = frame_counter;
  step();
  EXPECT_NE(current_stage, &town);
  EXPECT_EQ(player.get_stage_no(), 102);
  EXPECT_EQ(player.x, 0);
  EXPECT_EQ(stage().kill_count(), 4);
  EXPECT_EQ(stage().damage_taken(), 17);
  EXPECT_EQ(stage().clock, 60000 + frames_before + 1);
  char name[STAGE::name_bytes] = {};
  stage().get_name(name);
  EXPECT_STREQ(name, "木砂町");  // the room keeps the first room's name
  EXPECT_GE(headless::flips() - flips_before, 30);  // the fade ran
}

TEST_F(StageManagerDoors, KindTwoMovesWithoutFadeAndTheLowerDoorWins) {
  start("");
  enter(0);
  STAGE& town = stage();
  town.doors[0].set(0, 0, 10, 20, 100);
  town.doors[0].active = 0;  // a walk-in door that is closed is never taken
  town.doors[1].set(0, 0, 30, 40, 101);
  town.doors[1].kind = 2;
  town.doors[2].set(0, 0, 50, 60, 104);
  town.doors[2].kind = 1;
  town.door_count = 3;
  const int flips_before = headless::flips();
  step();
  EXPECT_EQ(player.get_stage_no(), 101);
  EXPECT_EQ(player.x, 30);
  // Put at the target; the same pass's frame step may already let it fall.
  EXPECT_GE(player.y, 40);
  EXPECT_LE(player.y, 41);
  EXPECT_LE(headless::flips() - flips_before, 1);
}

TEST_F(StageManagerDoors, TheSameMusicPlaysOnThroughADoor) {
  start("");
  enter(0);
  STAGE& town = stage();
  town.bgm = 0;  // what a bare room holds
  town.doors[0].set(0, 0, 0, 0, 112);
  town.doors[0].kind = 2;
  town.door_count = 1;
  const int music_lines = count_log("music 0");
  step();
  EXPECT_EQ(player.get_stage_no(), 112);
  EXPECT_EQ(count_log("music 0"), music_lines);
}

TEST_F(StageManagerDoors, DoorsBeyondTheCountAreNeverTaken) {
  start("");
  enter(0);
  STAGE& town = stage();
  town.doors[0].set(0, 0, 0, 0, 112);
  town.doors[0].kind = 1;
  town.door_count = 0;
  step();
  EXPECT_EQ(current_stage, &town);
  town.door_count = 99;  // an impossible count reads no further than the table
  step();
  EXPECT_EQ(player.get_stage_no(), 112);
}

}  // namespace
