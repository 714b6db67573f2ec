// Every stage in every mode played for a while with random but fixed input
// (runs, jumps, strikes, weapons and dialogue presses mixed): no stage or
// figure may crash, hang or, in the sanitizer build, read or write out of
// bounds. The player is made hard to kill so the stage stays in play.
#include <string>

#include "stages/stage_roster.h"
#include "tests/stages/stage_harness.h"

namespace {

constexpr int passes_per_stage = 300;

class RandomPlay : public StageHarness, public ::testing::WithParamInterface<int32_t> {
 protected:
  // Everything owned, a weapon mix that differs from stage to stage.
  void arm(int index) {
    player.weapons_owned.fill(1);
    player.mari_weapons_owned.fill(1);
    player.flying_weapons_owned.fill(1);
    player.skills.fill(1);
    for (int slot = 0; slot < deer::slot_count; ++slot) {
      player.normal_slots[slot] = (index * 3 + slot * 7) % 22;
      player.mari_slots[slot] = (index + slot * 3) % 7;
      player.flying_slots[slot] = (index + slot) % 3;
    }
    player.max_hp = 30000;
    player.hp = 30000;
    player.ms = player.max_ms;
  }
};

TEST_P(RandomPlay, EveryStageKeepsRunning) {
  const int32_t mode = GetParam();
  int index = 0;
  for (const auto& entry : stage_roster()) {
    SCOPED_TRACE("stage " + std::to_string(entry.number));
    player_preset preset;
    preset.mode = mode;
    start(random_play_script(static_cast<uint32_t>(entry.number * 7 + mode), passes_per_stage * 6),
          preset);
    arm(index++);
    enter(entry.number);
    for (int pass = 0; pass < passes_per_stage; ++pass) {
      ASSERT_TRUE(step()) << "the run ended at pass " << pass;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, RandomPlay,
                         ::testing::Values(deer::normal_mode, deer::mari_mode, deer::flying_mode),
                         [](const auto& info) {
                           return info.param == deer::normal_mode ? std::string("Normal")
                                  : info.param == deer::mari_mode ? std::string("Mari")
                                                                  : std::string("Flying");
                         });

}  // namespace
