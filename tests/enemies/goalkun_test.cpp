// The goal marker: its phase wraps after 240, it never falls and no hit
// lands on it, and its emblem turns in whole turns over a cycle.
#include "enemies/goalkun.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "actors/angles.h"
#include "enemies/sample_enemy.h"
#include "platform/headless.h"

namespace {

using Goalkun = enemy_shape_test;

TEST_F(Goalkun, PhaseRunsToTwoHundredFortyThenWraps) {
  goalkun goal;
  goal.state_timer = 238;
  const int32_t phases[] = {239, 240, 0, 1};
  for (const int32_t want : phases) {
    goal.tick(player);
    EXPECT_EQ(goal.state_timer, want);
  }
}

TEST_F(Goalkun, NeverFallsAndTakesNoHitFromItsSpawnFrameOn) {
  std::array<goalkun, 1> goals{};
  ASSERT_EQ(stage.spawn_enemy(goals, 300, 20, 1), 0);  // high over the gap
  goalkun& goal = goals[0];
  EXPECT_EQ(goal.flying, 1);
  EXPECT_EQ(goal.shot_slots, 0);
  for (int frame = 0; frame < 5; ++frame) {
    player.shots[0] = test_shot(2, 300, 20, 50, 5);
    stage.update(player);
    EXPECT_EQ(goal.hp, 10) << "frame " << frame;
    EXPECT_EQ(goal.blink, 1) << "held at 1: never hit, never flickering";
    EXPECT_EQ(goal.x, 300);
    EXPECT_EQ(goal.y, 20);
    EXPECT_EQ(goal.state, 0);
  }
}

TEST_F(Goalkun, EmblemLayers) {
  using angles::pi;
  const auto at30 = goalkun::emblem(30);
  const std::array<int32_t, 6> cells{0, 1, 1, 1, 1, 1};
  const std::array<int32_t, 6> alphas{190, 70, 100, 130, 160, 190};
  const std::array<double, 6> angles30{30 * pi / 120, -18 * pi / 60, -21 * pi / 60,
                                       -24 * pi / 60, -27 * pi / 60, -30 * pi / 60};
  for (size_t i = 0; i < at30.size(); ++i) {
    EXPECT_EQ(at30[i].cell, cells[i]) << "layer " << i;
    EXPECT_EQ(at30[i].alpha, alphas[i]) << "layer " << i;
    EXPECT_DOUBLE_EQ(at30[i].angle, angles30[i]) << "layer " << i;
  }
  // From 240 back to 0 every layer is a whole number of turns off: no jump.
  const auto last = goalkun::emblem(240);
  const auto first = goalkun::emblem(0);
  for (size_t i = 0; i < last.size(); ++i) {
    const double turns = (last[i].angle - first[i].angle) / (2 * pi);
    EXPECT_NEAR(turns, std::round(turns), 1e-12) << "layer " << i;
  }
  EXPECT_NEAR(last[0].angle - first[0].angle, 2 * pi, 1e-12);  // once clockwise
  EXPECT_NEAR(last[5].angle - first[5].angle, -4 * pi, 1e-12);  // twice back
}

TEST_F(Goalkun, DrawsItsSixLayers) {
  constexpr image_group sheet = images("Image\\goal.png");
  for (int cell = 0; cell < sheet.count; ++cell) {
    image_handles[sheet.first + cell] = make_empty_image(50, 50);
  }
  goalkun goal;
  goal.x = 100;
  goal.y = 100;
  const int64_t before = headless::draw_calls();
  goal.draw();
  EXPECT_EQ(headless::draw_calls() - before, goalkun::layer_count);
}

}  // namespace
