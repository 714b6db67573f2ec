// Single passes of the game loop over a run built by hand: the dispatch by
// scene mode and clear state, the stage count, the death check and the pause
// hand-over with the stage clock.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "actors/deer.h"
#include "core/fieldmap.h"
#include "core/globals.h"
#include "core/headless_game.h"
#include "core/image_catalogue.h"
#include "core/input.h"
#include "core/main_loop.h"
#include "core/pausemenu.h"
#include "core/quit.h"
#include "core/stage.h"
#include "core/stagemanager.h"
#include "platform/headless.h"

namespace {

headless::options with_script(const std::string& script) {
  headless::options opts = headless_game::scoped_kit::no_raster_options();
  opts.input_script = script;
  return opts;
}

class MainLoopGamePass : public ::testing::Test {
 protected:
  explicit MainLoopGamePass(const std::string& script = "") : kit(with_script(script)) {}

  void SetUp() override {
    ASSERT_TRUE(kit.started());
    clear_quit_request();
    game_input.clear();  // no button still held from an earlier test
    load_images();
    player.hp = 100;
    field_map.show();
    field_map.state = 0;
    frame_counter = 0;
    run.pacer.start();
  }
  void TearDown() override { field_map.show(); }

  // Puts the run in a playing stage.
  void in_stage() {
    field_map.set_mode(fieldmap::mode_stage);
    current_stage->clear_state = 0;
  }

  headless_game::scoped_workdir dir;
  headless_game::scoped_kit kit;
  deer player;
  pausemenu menu;
  stagemanager manager{player};
  game_run run{player, menu, manager};
};

TEST_F(MainLoopGamePass, FieldMapPassCountsToSixtyThousand) {
  frame_counter = 5;
  EXPECT_TRUE(game_loop_pass(run));
  EXPECT_EQ(frame_counter, 6);
  frame_counter = 60000;
  EXPECT_TRUE(game_loop_pass(run));
  EXPECT_EQ(frame_counter, 0);
  EXPECT_EQ(field_map.mode(), fieldmap::mode_map);
}

TEST_F(MainLoopGamePass, HandOverEntersTheChosenStageAndRunsOneUpdate) {
  const STAGE* before = current_stage;
  field_map.set_mode(fieldmap::mode_hand_over);
  field_map.chosen_stage = 12;
  frame_counter = 777;
  EXPECT_TRUE(game_loop_pass(run));
  EXPECT_EQ(field_map.mode(), fieldmap::mode_stage);
  EXPECT_NE(current_stage, before);
  EXPECT_EQ(player.get_stage_no(), 12);
  EXPECT_EQ(manager.stage_built, 1);       // no door check in the hand-over pass
  EXPECT_EQ(current_stage->modal_ran(), 0);  // its update ran
  EXPECT_EQ(frame_counter, 0);
}

TEST_F(MainLoopGamePass, PlayingStagePassChecksDoorsAndUpdates) {
  in_stage();
  frame_counter = 41;
  EXPECT_TRUE(game_loop_pass(run));
  EXPECT_EQ(manager.stage_built, 0);
  EXPECT_EQ(current_stage->modal_ran(), 0);
  EXPECT_EQ(current_stage->clock, 42);
}

TEST_F(MainLoopGamePass, StageCountWrapsIntoTheStageClock) {
  in_stage();
  current_stage->clock_wraps = 1;
  frame_counter = 60000;
  EXPECT_TRUE(game_loop_pass(run));
  EXPECT_EQ(frame_counter, 0);
  EXPECT_EQ(current_stage->clock_wraps, 2);
  EXPECT_EQ(current_stage->clock, 120000);
}

TEST_F(MainLoopGamePass, ClearStateChoosesThePass) {
  struct clear_case {
    const char* name;
    int32_t clear_state;
    int32_t hp;
    int32_t clear_frames_run;  // frames of the clear sequence after the pass
    int32_t stage_built;       // 0 once the door check ran
    int32_t mode;
    int32_t map_state;
  };
  const clear_case cases[] = {
      {"playing", 0, 100, 0, 0, fieldmap::mode_stage, 0},
      {"clear sequence", 1, 100, 1, 1, fieldmap::mode_stage, 0},
      {"clear sequence without hit points plays on", 1, 0, 0, 0, fieldmap::mode_stage, 0},
      {"cleared", 2, 100, 0, 1, fieldmap::mode_map, 1},
      {"any other value", 3, 100, 0, 1, fieldmap::mode_stage, 0},
  };
  for (const clear_case& c : cases) {
    SCOPED_TRACE(c.name);
    in_stage();
    field_map.state = 0;
    current_stage->clear_state = c.clear_state;
    current_stage->clear_frame = 0;
    player.hp = c.hp;
    manager.stage_built = 1;
    EXPECT_TRUE(game_loop_pass(run));
    EXPECT_EQ(current_stage->clear_frame, c.clear_frames_run);
    EXPECT_EQ(manager.stage_built, c.stage_built);
    EXPECT_EQ(field_map.mode(), c.mode);
    EXPECT_EQ(field_map.state, c.map_state);
  }
}

TEST_F(MainLoopGamePass, DeadPlayerSendsTheMapToBrowsing) {
  in_stage();
  current_stage->clear_state = 3;  // nothing else runs in this pass
  field_map.state = 1;
  player.state = 40;
  EXPECT_TRUE(game_loop_pass(run));
  EXPECT_EQ(field_map.mode(), fieldmap::mode_map);
  EXPECT_EQ(field_map.state, 0);
}

TEST_F(MainLoopGamePass, StageWhoseFirstDoorHasKind2IsNotDrawn) {
  in_stage();
  current_stage->clear_state = 3;  // no door check moves the player
  current_stage->doors[0].kind = 2;
  const std::array<int32_t, 20> one_tile{1};
  current_stage->map.load(50, 50, one_tile);  // something for the stage to draw
  struct door_case {
    int32_t door_count;
    bool drawn;
  };
  for (const door_case c : {door_case{1, false}, door_case{0, true}}) {
    SCOPED_TRACE(c.door_count);
    current_stage->door_count = c.door_count;
    const int64_t before = headless::draw_calls();
    EXPECT_TRUE(game_loop_pass(run));
    EXPECT_EQ(headless::draw_calls() > before, c.drawn);
  }
}

TEST_F(MainLoopGamePass, TransitionOverlayCountsDown) {
  run.transition_countdown = 30;
  EXPECT_TRUE(game_loop_pass(run));
  EXPECT_EQ(run.transition_countdown, 29);
}

// The pause button (D) at flip 0 opens the menu; its opening runs passes
// 0-30. Down at 31, 33 and 35 reaches the last entry (1 in a stage, 3 on the
// field map) and Z at 37 chooses it, so passes 38-68 close the menu.
class MainLoopPause : public MainLoopGamePass {
 protected:
  MainLoopPause() : MainLoopGamePass("0 d\n31 down\n33 down\n35 down\n37 z\n") {}

  static constexpr int passes_open = 69;

  // Game-loop passes until the menu has closed or the run ended.
  int passes_until_closed(bool& keep_running) {
    int passes = 0;
    keep_running = true;
    while (keep_running && passes < 200) {
      keep_running = game_loop_pass(run);
      ++passes;
      if (!run.pause_open) break;
    }
    return passes;
  }
};

TEST_F(MainLoopPause, StageClockStandsStillAcrossThePause) {
  in_stage();
  frame_counter = 60000;  // the menu's first pass wraps the counter
  const int flips = headless::flips();
  bool keep_running = false;
  EXPECT_EQ(passes_until_closed(keep_running), passes_open);
  EXPECT_TRUE(keep_running);
  EXPECT_FALSE(run.pause_open);
  EXPECT_EQ(frame_counter, 60000);
  EXPECT_EQ(current_stage->clock_wraps, 0);
  EXPECT_EQ(headless::flips(), flips + passes_open);  // the closing pass is drawn
}

TEST_F(MainLoopPause, GivingUpTheStageTakesTheHitPoints) {
  in_stage();
  bool keep_running = false;
  EXPECT_EQ(passes_until_closed(keep_running), passes_open);
  EXPECT_TRUE(keep_running);
  EXPECT_EQ(player.hp, 0);
}

TEST_F(MainLoopPause, QuittingFromTheFieldMapEndsTheRunAfterItsPass) {
  const int flips = headless::flips();
  bool keep_running = true;
  EXPECT_EQ(passes_until_closed(keep_running), passes_open);
  EXPECT_FALSE(keep_running);
  EXPECT_EQ(headless::flips(), flips + passes_open);  // the closing pass is still drawn
}

}  // namespace

// The pause button only opens the menu where it can run; elsewhere the
// press is dropped, not kept for the field map.
TEST_F(MainLoopGamePass, PauseOpensOnlyWhereTheMenuCanRun) {
  struct pause_case {
    const char* name;
    int32_t mode;
    int32_t map_state;
    int32_t clear_state;
    int32_t hp;
    bool opens;
  };
  const pause_case cases[] = {
      {"the field map", fieldmap::mode_map, 0, 2, 100, true},
      {"a stage in play", fieldmap::mode_stage, 0, 0, 100, true},
      {"the clear sequence", fieldmap::mode_stage, 0, 1, 100, false},
      {"the clear sequence with the player beaten", fieldmap::mode_stage, 0, 1, 0, true},
      {"a cleared stage", fieldmap::mode_stage, 0, 2, 100, false},
      {"the zoom into a stage", fieldmap::mode_map, 3, 0, 100, false},
      {"the hand-over", fieldmap::mode_hand_over, 3, 0, 100, false},
  };
  for (const pause_case& c : cases) {
    SCOPED_TRACE(c.name);
    field_map.set_mode(c.mode);
    field_map.state = c.map_state;
    current_stage->clear_state = c.clear_state;
    player.hp = c.hp;
    EXPECT_EQ(pause_allowed(run), c.opens);
  }
}
