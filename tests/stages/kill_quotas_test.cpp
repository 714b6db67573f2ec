// The kill-quota stages: their builds, the first frame's placements, and
// the clear that comes with the last kill, great only without damage.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "stages/stage01.h"
#include "stages/stage13.h"
#include "stages/stage14.h"
#include "stages/stage63.h"
#include "stages/stage_harness.h"

namespace {

// Checks, for each kill-quota stage in a table, that entering its cell builds the expected stage
// class with its listed fields and first-frame placements, and that reaching the quota clears it,
// with great set only when no damage was taken. The `is` template lets each row name its expected
// class as a plain function pointer, tested by dynamic_cast. Every case starts fresh through
// begin, so state never carries between rows or damage values.
template <class S>
bool is(const STAGE& s) {
  return dynamic_cast<const S*>(&s) != nullptr;
}

struct quota_case {
  int32_t number;
  bool (*built_as)(const STAGE&);
  int32_t slots, music, background, width, height, start_x, start_y;
  int32_t placed;  // units placed in the first frame
  int32_t quota;
};
// Fields follow quota_case order; for stage 13, 43 placed is 36 spikes plus 7 sprinters, and its
// quota of 7 matches the sprinters alone.
const quota_case quotas[] = {
    {1, &is<stage01>, 2, 3, 1, 650, 1000, 50, 420, 2, 2},
    {13, &is<stage13>, 60, 3, 2, 2000, 1000, 975, 300, 43, 7},
    {14, &is<stage14>, 4, 3, 1, 1000, 1000, 500, 400, 4, 4},
    {63, &is<stage63>, 20, 3, 1, 1000, 1000, 0, 700, 8, 8},
};

std::string named(int32_t number) { return "stage No. " + std::to_string(number); }

class KillQuotas : public StageHarness {
 protected:
  void begin(int32_t number) {
    // Empty input: no keys are pressed during these runs.
    start("");
    enter_cell(number);
  }
};

TEST_F(KillQuotas, EachStageIsBuiltWithItsValuesAndPlacesItsUnits) {
  for (const quota_case& q : quotas) {
    SCOPED_TRACE(named(q.number));
    begin(q.number);
    const STAGE& s = stage();
    EXPECT_TRUE(q.built_as(s));
    EXPECT_EQ(s.enemy_slot_count, q.slots);
    EXPECT_EQ(s.bgm, q.music);
    EXPECT_EQ(s.background, q.background);
    EXPECT_EQ(s.map.width, q.width);
    EXPECT_EQ(s.map.height, q.height);
    EXPECT_EQ(s.start_x, q.start_x);
    EXPECT_EQ(s.start_y, q.start_y);
    EXPECT_EQ(s.door_count, 0);
    EXPECT_EQ(s.spawn_count, q.placed);
  }
}

TEST_F(KillQuotas, TheQuotaClearsOnceWithGreatOnlyWithoutDamage) {
  for (const quota_case& q : quotas) {
    // Each stage runs twice, unhurt and hurt, so great must be 1 for damage 0 and 0 for damage 3.
    for (const int32_t damage : {0, 3}) {
      SCOPED_TRACE(named(q.number) + " damage " + std::to_string(damage));
      begin(q.number);
      stage().set_damage_taken(damage);
      expect_clear_at_kills(q.quota);
      EXPECT_EQ(stage().great, damage == 0 ? 1 : 0);
    }
  }
}

TEST_F(KillQuotas, Stage13SpikesNeverCountAndSixKillsKeepItPlaying) {
  begin(13);
  // One kill short of stage 13's quota of 7.
  stage().set_kill_count(6);
  for (int i = 0; i < 5; ++i) step();
  EXPECT_EQ(stage().clear_state, 0);
  const auto& s = stage_as<stage13>();
  // All 43 placed units still alive shows the six kills were credited without any spike or
  // sprinter dying.
  for (int i = 0; i < 36; ++i) EXPECT_EQ(s.spikes[i].alive, 1);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(s.sprinters[i].alive, 1);
}

}  // namespace
