// The opening stage: the controls page in the fifth frame, the king's talk
// that ends the stage, and a closed window that does not.
#include <gtest/gtest.h>

#include "stages/stage00C.h"
#include "stages/stage_harness.h"

namespace {

class OpeningStage : public StageHarness {
 protected:
  // Puts the player on the dais, standing at the king.
  void stand_at_king() {
    player.x = 905;
    player.y = 270;
    for (int i = 0; i < 3; ++i) step();
    ASSERT_EQ(player.state, 1);
  }
};

TEST_F(OpeningStage, TheControlsPageOpensInTheFifthFrameOnce) {
  start(presses("down", 1, 300), {.first_visit_done = false});
  enter(200);
  stage00C& hall = stage_as<stage00C>();
  EXPECT_EQ(hall.enemy_slot_count, 0);
  EXPECT_EQ(hall.bgm, 3);
  EXPECT_EQ(player.x, 0);
  EXPECT_EQ(player.y, 420);
  for (int pass = 2; pass <= 4; ++pass) step();
  EXPECT_EQ(count_log("play Sound\\page.wav"), 0);
  EXPECT_EQ(hall.hall[0].x, 2004);
  step();  // the fifth script frame
  EXPECT_EQ(count_log("play Sound\\page.wav"), 1);
  EXPECT_EQ(hall.hall[0].active, 0);
  for (int pass = 0; pass < 100; ++pass) step();
  EXPECT_EQ(count_log("play Sound\\page.wav"), 1);
  EXPECT_EQ(hall.clear_state, 0);
}

TEST_F(OpeningStage, TheKingsTalkEndsTheStageInSilence) {
  start(presses("down", 1, 600) + "300 up\n", {.first_visit_done = false});
  enter(200);
  stand_at_king();
  const int passes = step_while_playing(400);
  ASSERT_GE(passes, 0);
  EXPECT_EQ(count_log("play Sound\\page.wav"), 1 + 12);
  EXPECT_EQ(stage().clear_state, 2);
  EXPECT_EQ(field_map.mode(), fieldmap::mode_map);
  EXPECT_EQ(field_map.state, 1);  // the first return: only the first visit is noted
  EXPECT_EQ(count_log("music 16"), 1);
}

TEST_F(OpeningStage, AClosedWindowInTheKingsTalkDoesNotEndTheStage) {
  // Pages are turned only until flip 299: the king's first page stays up.
  start(presses("down", 1, 150) + "300 up\n400 close\n", {.first_visit_done = false});
  enter(200);
  stand_at_king();
  while (step()) {
  }
  EXPECT_EQ(stage().clear_state, 0);
  EXPECT_EQ(count_log("music 16"), 0);
}

}  // namespace
