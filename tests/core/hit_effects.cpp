// Hit effects: how many updates each lives, the sinking and spinning signs
// and sparks, their sounds, and how the stage adds them.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "core/hiteffect.h"
#include "core/stage.h"
#include "fixtures/test_stage.h"

namespace {

// Runs a copy until its kind becomes free_kind and returns the number of updates; the cap of 100
// ends the loop for a kind that never frees.
int updates_until_free(hiteffect effect) {
  int n = 0;
  while (effect.kind != hiteffect::free_kind && n < 100) {
    effect.update();
    ++n;
  }
  return n;
}

TEST(HitEffects, LifetimesByKindAndElement) {
  struct life {
    int kind, sub_kind, updates;
  };
  // Sparks live 15 updates except elements 1 and 2 (16) and 9 (30); the three signs live 20, and
  // element 12, past the listed ones, gets the common 15.
  const std::array<life, 14> lives{{
      {hiteffect::spark, 0, 15}, {hiteffect::spark, 1, 16}, {hiteffect::spark, 2, 16},
      {hiteffect::spark, 3, 15}, {hiteffect::spark, 4, 15}, {hiteffect::spark, 5, 15},
      {hiteffect::spark, 6, 15}, {hiteffect::spark, 7, 15}, {hiteffect::spark, 8, 15},
      {hiteffect::spark, 9, 30}, {hiteffect::weak_sign, 0, 20}, {hiteffect::resist_sign, 0, 20},
      {hiteffect::block_sign, 0, 20}, {hiteffect::spark, 12, 15},
  }};
  for (const life& l : lives) {
    hiteffect effect;
    effect.kind = l.kind;
    effect.sub_kind = l.sub_kind;
    EXPECT_EQ(updates_until_free(effect), l.updates) << l.kind << "/" << l.sub_kind;
  }
}

// Twenty updates in all: after the 19th the age is 19, and the 20th frees the record and resets
// its age.
TEST(HitEffects, EndsFreeAtAgeZero) {
  hiteffect effect;
  effect.kind = hiteffect::weak_sign;
  for (int i = 0; i < 19; ++i) effect.update();
  EXPECT_EQ(effect.age, 19);
  effect.update();
  EXPECT_EQ(effect.kind, hiteffect::free_kind);
  EXPECT_EQ(effect.age, 0);
  effect.update();  // a free record stays as it is
  EXPECT_EQ(effect.age, 0);
}

// Y holds through the sixth update and then grows by one per update, so 20 updates give 100 + (20
// - 6) = 114.
TEST(HitEffects, BlockSignSinksFourteenPixels) {
  hiteffect effect;
  effect.kind = hiteffect::block_sign;
  effect.y = 100;
  std::array<int, 20> ys{};
  for (int i = 0; i < 20; ++i) {
    effect.update();
    ys[i] = effect.y;
  }
  EXPECT_EQ(ys[5], 100);  // still after the update at age 5
  EXPECT_EQ(ys[6], 101);  // sinks from age 6 on
  EXPECT_EQ(effect.y, 114);
}

TEST(HitEffects, PierceSparkTurnsHalfATurn) {
  hiteffect effect;
  effect.kind = hiteffect::spark;
  effect.sub_kind = 2;
  effect.update();
  // The first update adds the random start plus one step of π/16, so subtracting one step recovers
  // the start; fifteen more updates make sixteen steps, π in all.
  const double start = effect.angle - 0.196349540625;  // the random start
  for (int i = 1; i < 16; ++i) effect.update();
  EXPECT_NEAR(effect.angle - start, 3.14159265, 1e-9);  // sixteen sixteenths
}

// Record 0 is busy, so the new sign goes into record 1; with every record busy the add changes
// nothing.
TEST(HitEffects, StageAddsIntoTheFirstFreeRecordOnly) {
  STAGE::effect_table effects{};
  effects[0].kind = hiteffect::spark;
  STAGE::add_hit_effect(effects, 120, 80, hiteffect::weak_sign, 0);
  EXPECT_EQ(effects[1].kind, hiteffect::weak_sign);
  EXPECT_EQ(effects[1].x, 120);
  EXPECT_EQ(effects[1].y, 80);
  for (hiteffect& e : effects) e.kind = hiteffect::spark;
  STAGE::add_hit_effect(effects, 1, 1, hiteffect::block_sign, 0);  // all busy: dropped
  for (const hiteffect& e : effects) EXPECT_EQ(e.kind, hiteffect::spark);
}

class HitEffectsSound : public headless_stage_test {};

// Each of the ten elements, run to its end, must log exactly one play line for its own sound file.
TEST_F(HitEffectsSound, SparkSoundsOnceAtItsFirstUpdate) {
  start("");
  const std::array<std::string, 10> sounds{
      "hit_mu", "hit_zangeki", "hit_tsuki", "hit_hi", "hit_wo",
      "hit_wi", "hit_so", "hit_li", "hit_dark", "e_bom2"};
  for (int element = 0; element < 10; ++element) {
    hiteffect effect;
    effect.kind = hiteffect::spark;
    effect.sub_kind = element;
    updates_until_free(effect);
    EXPECT_EQ(count_log("play Sound\\" + sounds[element] + ".wav"), 1) << element;
  }
  hiteffect sign;
  sign.kind = hiteffect::weak_sign;
  // The log length is taken before the sign runs, so any sound it made would show as growth.
  const size_t lines = headless::sound_log().size();
  updates_until_free(sign);
  EXPECT_EQ(headless::sound_log().size(), lines);  // signs are silent
}

}  // namespace
