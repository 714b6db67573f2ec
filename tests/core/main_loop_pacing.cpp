// Frame pacing on the virtual clock. The headless clock moves by 1 us on
// every reading, so a pass whose logic took N ms measures N * 1000 + 1 us.
#include <gtest/gtest.h>

#include "core/frame_pacer.h"
#include "core/headless_game.h"
#include "core/settings.h"
#include "platform/headless.h"
#include "platform/platform.h"

namespace {

struct pass_outcome {
  bool drawn = false;
  int64_t carried_us = 0;
  int64_t waited_ms = 0;  // whole milliseconds the pass waited
};

// One pass whose logic took logic_ms, then the pacing step.
pass_outcome run_pass(frame_pacer& pacer, int logic_ms, bool stage_built = false,
                      bool modal_ran = false) {
  wait_ms(logic_ms);
  const int64_t before = headless::virtual_us();
  pass_outcome out;
  out.drawn = pacer.pace(stage_built, modal_ran);
  out.waited_ms = (headless::virtual_us() - before) / 1000;
  out.carried_us = pacer.carried_us();
  if (out.drawn) pacer.drawn();
  return out;
}

class MainLoopPacing : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_settings();
    ASSERT_TRUE(kit.started());
    pacer.start();
    pacer.drawn();  // past the first pass, which is never skipped
  }
  void TearDown() override { reset_settings(); }

  headless_game::scoped_kit kit;
  frame_pacer pacer;
};

TEST_F(MainLoopPacing, EarlyPassWaitsTheTruncatedRemainder) {
  // 16666.66666666 - 10001 = 6665.67 us: a wait of 6 whole ms.
  const pass_outcome out = run_pass(pacer, 10);
  EXPECT_TRUE(out.drawn);
  EXPECT_EQ(out.waited_ms, 6);
  EXPECT_EQ(out.carried_us, 0);
}

TEST_F(MainLoopPacing, LatePassIsSkippedAndItsLatenessCarried) {
  // 20001 - 16666.67 = 3334.33, carried as 3334 whole microseconds.
  const pass_outcome late = run_pass(pacer, 20);
  EXPECT_FALSE(late.drawn);
  EXPECT_EQ(late.waited_ms, 0);
  EXPECT_EQ(late.carried_us, 3334);

  // 3334 + 10001 = 13335 us: within the budget, waits 3 ms and is drawn.
  const pass_outcome next = run_pass(pacer, 10);
  EXPECT_TRUE(next.drawn);
  EXPECT_EQ(next.waited_ms, 3);
  EXPECT_EQ(next.carried_us, 0);
}

TEST_F(MainLoopPacing, CarriedLatenessMakesTheNextPassLateToo) {
  EXPECT_FALSE(run_pass(pacer, 20).drawn);  // carries 3334
  const pass_outcome second = run_pass(pacer, 14);  // 3334 + 14001 = 17335
  EXPECT_FALSE(second.drawn);
  EXPECT_EQ(second.carried_us, 668);
}

TEST_F(MainLoopPacing, EachNoSkipConditionDrawsALatePass) {
  struct no_skip_case {
    const char* name;
    bool first_pass;
    bool stage_built;
    bool modal_ran;
    int frame_skip;
  };
  const no_skip_case cases[] = {
      {"first pass of the run", true, false, false, 1},
      {"a stage was built", false, true, false, 1},
      {"a modal window ran", false, false, true, 1},
      {"frame skipping off", false, false, false, 0},
  };
  for (const no_skip_case& c : cases) {
    SCOPED_TRACE(c.name);
    frame_skip = c.frame_skip;
    frame_pacer fresh;
    fresh.start();
    if (!c.first_pass) fresh.drawn();
    const pass_outcome out = run_pass(fresh, 25, c.stage_built, c.modal_ran);
    EXPECT_TRUE(out.drawn);
    EXPECT_EQ(out.waited_ms, 0);  // late: no wait
    EXPECT_EQ(out.carried_us, 0);
  }
}

TEST_F(MainLoopPacing, PassAfterThePauseMenuClosedIsDrawn) {
  pacer.forbid_skip();
  EXPECT_TRUE(run_pass(pacer, 25).drawn);
  EXPECT_FALSE(run_pass(pacer, 25).drawn);  // the flag lasts one drawn pass
}

TEST_F(MainLoopPacing, TheFifthLatePassInARowIsDrawn) {
  for (int i = 0; i < frame_pacer::max_skips_in_row; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(run_pass(pacer, 40).drawn);
  }
  const pass_outcome fifth = run_pass(pacer, 40);
  EXPECT_TRUE(fifth.drawn);
  EXPECT_EQ(fifth.carried_us, 0);
  EXPECT_FALSE(run_pass(pacer, 40).drawn);  // the count starts again
}

TEST_F(MainLoopPacing, TimeBlockedInTheMessagePumpIsNotLateness) {
  wait_ms(500);  // an inactive window held the pump for half a second
  pacer.exclude(500000);
  const pass_outcome out = run_pass(pacer, 5);
  EXPECT_TRUE(out.drawn);
  EXPECT_EQ(out.waited_ms, 11);  // 16666.67 - 5001 (+ the reading) = 11.66 ms
}

}  // namespace
