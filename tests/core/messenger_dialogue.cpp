// The dialogue window under scripted input: pages and faces set up, the
// opening frames, page ends, talking only while standing, Esc and a
// closed window.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "actors/deer.h"
#include "core/globals.h"
#include "core/input.h"
#include "core/messenger.h"
#include "core/quit.h"
#include "fixtures/test_stage.h"
#include "platform/headless.h"

namespace {

TEST(MessengerDialogue, PagesAndFacesAsSet) {
  Messenger m;
  m.set_text(120, 400, 3, "一行目", "", "", "");
  m.add_text_face("二ページ目", "", "", "", 7, 1);
  m.add_text("三ページ目", "", "", "");
  EXPECT_EQ(m.page_count, 3);
  EXPECT_EQ(m.active, 1);
  EXPECT_EQ(m.width, 50);
  EXPECT_EQ(m.kind, 3);
  EXPECT_EQ(m.faces[0], 0);
  EXPECT_EQ(m.faces[1], 7);
  EXPECT_EQ(m.sides[1], 1);
  EXPECT_EQ(m.faces[2], 0);
  EXPECT_STREQ(m.pages[1][0].data(), "二ページ目");

  m.set_text_face(0, 0, 0, "a", "b", "c", "d", 4, 0);  // replaces every page
  EXPECT_EQ(m.page_count, 1);
  EXPECT_EQ(m.faces[0], 4);
  EXPECT_EQ(m.faces[1], 0);
  EXPECT_STREQ(m.pages[0][3].data(), "d");
}

TEST(MessengerDialogue, TwentyPagesAtMostAndLinesCutToSixtyBytes) {
  Messenger m;
  m.set_text(0, 0, 0, "", "", "", "");
  for (int i = 0; i < 25; ++i) m.add_text_face("x", "", "", "", 2, 0);
  EXPECT_EQ(m.page_count, 20);
  const std::string long_line(80, 'z');
  m.set_text(0, 0, 0, long_line.c_str(), "", "", "");
  EXPECT_EQ(std::strlen(m.pages[0][0].data()), 60u);
}

class MessengerRun : public headless_stage_test {
 protected:
  void SetUp() override { current_stage = &stage; }
  // Flips the dialogue takes from start to end.
  int run_flips() {
    const int before = headless::flips();
    m.act(player);
    return headless::flips() - before;
  }
  test_stage stage;
  deer player;
  Messenger m;
};

TEST_F(MessengerRun, OpeningFramesByFaceWithActionAndDownHeld) {
  // Each page: its opening, one reading frame, then the last flip of the capture.
  struct row {
    const char* name;
    int face1, side1, face2, side2, flips;
  };
  const std::array<row, 5> rows{{
      {"no face opens in 5", 0, 0, -1, 0, 5 + 1 + 1},
      {"a face opens in 10", 3, 0, -1, 0, 10 + 1 + 1},
      {"the same face on the same side starts at step 5", 3, 1, 3, 1, 10 + 1 + 6 + 1 + 1},
      {"the same face on the other side opens again", 3, 0, 3, 1, 10 + 1 + 10 + 1 + 1},
      {"two pages without a face", 0, 0, 0, 0, 5 + 1 + 1 + 1 + 1},
  }};
  start("0-400 c+down");
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    m.set_text_face(-10000, -10000, 0, "ページ", "", "", "", r.face1, r.side1);
    if (r.face2 >= 0) m.add_text_face("次", "", "", "", r.face2, r.side2);
    headless::clear_sound_log();
    stage.modal_flag = 0;
    EXPECT_EQ(run_flips(), r.flips);
    EXPECT_EQ(count_log("play Sound\\page.wav"), r.face2 >= 0 ? 2 : 1);
    EXPECT_EQ(stage.modal_ran(), 1);
  }
}

TEST_F(MessengerRun, PageEndsOnAFreshDownPress) {
  // Down held from the start does not turn the page; pressed again at flip 20 it does.
  start("0-3 down\n20 down\n");
  m.set_text(-10000, -10000, 0, "一", "", "", "");
  EXPECT_EQ(run_flips(), 22);  // 5 opening, reading until the pass of flip 20, the last flip
  EXPECT_EQ(count_log("21 play Sound\\page.wav"), 1);
  EXPECT_FALSE(quit_requested());
}

TEST_F(MessengerRun, TalksOnlyToAStandingPlayerPressingUp) {
  start("0-99 c+down");
  m.set_text(100, 400, 0, "やあ", "", "", "");
  player.x = 110;
  player.y = 420;
  game_input.up_pressed = 1;
  player.state = 0;  // jumping
  int before = headless::flips();
  EXPECT_EQ(m.update(player), 0);
  EXPECT_EQ(headless::flips(), before);
  player.state = 1;
  game_input.up_pressed = 1;
  EXPECT_EQ(m.update(player), 2);
  EXPECT_GT(headless::flips(), before);
  player.x = 300;  // not touching
  game_input.up_pressed = 1;
  EXPECT_EQ(m.update(player), 0);
  game_input.up_pressed = 0;
  EXPECT_EQ(m.update(player), 0);
}

TEST_F(MessengerRun, EscOnAPlainPageRequestsTheQuit) {
  start("0-200 esc");
  m.set_text(-10000, -10000, 0, "一", "", "", "");
  m.add_text("二", "", "", "");
  EXPECT_EQ(run_flips(), 5);  // the opening, then Esc in the first reading pass
  EXPECT_TRUE(quit_requested());
  EXPECT_EQ(count_log("play Sound\\page.wav"), 0);
  EXPECT_EQ(stage.modal_ran(), 1);
}

TEST_F(MessengerRun, EscIsIgnoredWithTheFaceOnTheLeft) {
  start("0-30 esc\n40 down\n");
  m.set_text_face(-10000, -10000, 0, "一", "", "", "", 2, 0);
  run_flips();
  EXPECT_FALSE(quit_requested());
  EXPECT_EQ(count_log("play Sound\\page.wav"), 1);
}

TEST_F(MessengerRun, ClosedWindowEndsTheDialogue) {
  start("8 close");
  m.set_text(-10000, -10000, 0, "一", "", "", "");
  m.add_text("二", "", "", "");
  run_flips();
  EXPECT_TRUE(quit_requested());
  EXPECT_EQ(count_log("play Sound\\page.wav"), 0);
  // A later dialogue returns at once.
  const int before = headless::flips();
  m.act(player);
  EXPECT_EQ(headless::flips(), before);
}

}  // namespace
