// A scripted run of the framework: the floor room with one test walker for
// a few hundred frames. The walker falls and lands, a talk with a figure
// opens a modal page, and a piercing shot hits the walker's weak point with
// a sign and a spark; the state and the sound log show each step.
#include <gtest/gtest.h>

#include <string>

#include "actors/deer.h"
#include "core/globals.h"
#include "core/input.h"
#include "core/messenger.h"
#include "core/statusbar.h"
#include "fixtures/test_stage.h"
#include "platform/headless.h"

namespace {

class run_stage : public test_stage {
 public:
  run_stage() {
    figure.set_text(100, 400, 2, "こんにちは", "", "", "");
    objects[0] = &figure;
  }
  void place_enemies() override {
    if (spawn_count == 0) spawn_enemy(walkers, 300, 100, 0);
  }
  Messenger figure;
};

class StageHeadlessRun : public headless_stage_test {};

TEST_F(StageHeadlessRun, FallLandTalkAndHit) {
  // Up at flip 60 starts the talk; the page is turned at flip 80.
  start("60 up\n80 down\n");
  run_stage stage;
  current_stage = &stage;
  deer player;
  player.x = 110;
  player.y = 420;
  frame_counter = 0;
  test_enemy& walker = stage.walkers[0];
  walker.affinity[2] = 0;  // weak to piercing

  int modal_frames = 0;
  int landed_frame = -1;
  for (int frame = 0; frame < 300; ++frame) {
    game_input.poll();
    if (frame == 150) {
      // A piercing thrust over the walker's body; kind 3 vanishes on a hit.
      player.shots[0] = test_shot(3, walker.x, walker.y, 30, 10, 2, 30);
    }
    stage.update(player);
    player.advance_frame();
    modal_frames += stage.modal_ran();
    if (landed_frame < 0 && walker.state == 1) landed_frame = frame;
    clear_draw_target();
    stage.draw(player, status_bar);
    flip_screen();
    ++frame_counter;
  }

  // Fell from y 100 and stands on the floor.
  EXPECT_EQ(walker.y, test_stage::floor_y - 30);
  EXPECT_EQ(walker.state, 1);
  EXPECT_GT(landed_frame, 0);
  EXPECT_LT(landed_frame, 60);
  EXPECT_EQ(walker.anim_counter, 300);  // thought once a frame

  // The talk ran once, as a modal frame.
  EXPECT_EQ(modal_frames, 1);
  EXPECT_EQ(count_log("play Sound\\page.wav"), 1);
  EXPECT_EQ(player.state, 1);

  // The hit: 10 x 1.5 against the weak point, a weak sign and a spark.
  EXPECT_EQ(walker.hp, 85);
  EXPECT_EQ(player.shots[0].kind, 0);
  EXPECT_EQ(stage.last_hit_enemy, &walker);
  EXPECT_EQ(stage.enemy_gauge_timer, 30);
  EXPECT_EQ(stage.kill_count(), 0);
  EXPECT_EQ(count_log("play Sound\\hit_tsuki.wav"), 1);
  for (const hiteffect& e : stage.effects) EXPECT_EQ(e.kind, 0);  // all ended

  // The clock counted the frames.
  EXPECT_EQ(stage.clock, 299);

  // The sound log keeps the order: the page before the hit.
  int page_line = -1;
  int hit_line = -1;
  const auto& log = headless::sound_log();
  for (int i = 0; i < static_cast<int>(log.size()); ++i) {
    if (log[i].find("page.wav") != std::string::npos) page_line = i;
    if (log[i].find("hit_tsuki.wav") != std::string::npos) hit_line = i;
  }
  EXPECT_LT(page_line, hit_line);
  frame_counter = 0;
}

}  // namespace
