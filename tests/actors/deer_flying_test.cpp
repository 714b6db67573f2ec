// Flying mode: free flight with its speeds, the held attack's shots, the
// four element shots and their cooldowns, and a platform under the flyer.
#include <gtest/gtest.h>

#include <map>

#include "actors/angles.h"
#include "actors/deer.h"
#include "core/image_catalogue.h"
#include "core/input.h"
#include "fixtures/player_stage.h"

namespace {

constexpr double pi = angles::pi;

class DeerFlying : public player_stage_test {
 protected:
  void SetUp() override {
    player_stage_test::SetUp();
    fly();
  }
  // Each table row calls fresh() and then this, so every case starts in mid-air at (300, 200) in
  // flying mode.
  void fly() {
    p.mode = deer::flying_mode;
    p.x = 300;
    p.y = 200;
    p.state = 0;
    p.grounded = 0;
    p.vspeed = 1;  // as in every flying frame: the gravity step holds her
  }
};

TEST_F(DeerFlying, FlightSpeeds) {
  const struct {
    bool right, left, up, down, jump, fast;
    int32_t start_y, dx, dy;
  } cases[] = {
      {true, false, false, false, false, false, 200, 40, 0},
      {false, true, false, false, false, false, 200, -40, 0},
      {false, false, true, false, false, false, 200, 0, -40},
      {false, false, false, true, false, false, 200, 0, 40},
      {true, false, true, false, false, true, 200, 80, -80},  // accelerated
      {true, false, false, true, true, true, 200, 20, 20},    // jump held slows even that
      {false, false, true, true, false, false, 200, 0, -40},  // up wins
      {false, false, true, false, false, false, 0, 0, 0},     // up is ignored at the top
      {false, false, true, false, false, false, 2, 0, -4},   // one step past it, then no more
  };
  // Over 10 frames the base speed is 4 per frame (40), accelerated it is 8 (80), and jump held
  // drops even that to 2 (20). At the top, y = 2 still takes one 4-pixel step to -2 and then moves
  // no further.
  for (const auto& c : cases) {
    fresh();
    fly();
    p.y = c.start_y;
    p.facing = 0;
    if (c.fast) {
      skill(16);
      game_input.action = 1;
    }
    game_input.right = c.right;
    game_input.left = c.left;
    game_input.up = c.up;
    game_input.down = c.down;
    game_input.jump = c.jump;
    frames(10);
    EXPECT_EQ(p.x - 300, c.dx);
    EXPECT_EQ(p.y - c.start_y, c.dy) << c.start_y;
    EXPECT_EQ(p.facing, 0) << "the facing never changes";
    EXPECT_EQ(p.image, images("Image\\ulvaqsensei.png")[0]);
  }
}

// Holding attack fires on frames 1, 11 and 21, so 21 frames give exactly three shots. Each has
// power 10 at angle 3π/2 and starts 3 pixels right of x = 300.
TEST_F(DeerFlying, HeldAttackShootsEveryTenFrames) {
  game_input.attack = 1;
  frames(21);
  const auto shots = fired_of(5);
  ASSERT_EQ(shots.size(), 3u);
  EXPECT_EQ(shots[0].frame, 1);
  EXPECT_EQ(shots[1].frame, 11);
  EXPECT_EQ(shots[2].frame, 21);
  EXPECT_EQ(shots[0].record.power, 10);
  EXPECT_NEAR(shots[0].record.angle, 3 * pi / 2, 1e-9);
  EXPECT_NEAR(shots[0].record.x, 303, 1e-6);
}

TEST_F(DeerFlying, ElementShots) {
  const struct {
    int32_t weapon, ms;
    std::map<int32_t, int> shots;
    int32_t cooldown, ms_after;
  } cases[] = {
      {0, 0, {{40, 1}}, 750, 0},
      {1, 0, {{46, 2}}, 600, 0},
      {2, 0, {{111, 1}}, 500, 0},
      {3, 90, {{56, 54}}, 30, 0},
      {3, 89, {}, 0, 89},  // not enough MS: nothing
  };
  // The last row has too little MS, so nothing changes: cooldown_total keeps 99999, the cooldown
  // stays 0 and the 89 MS are kept. Spirit force needs the full 90.
  for (const auto& c : cases) {
    fresh();
    fly();
    equip(c.weapon);
    p.ms = c.ms;
    press_use();
    EXPECT_EQ(fired_kinds(), c.shots) << "weapon " << c.weapon;
    EXPECT_EQ(p.cooldown_total[0], c.cooldown == 0 ? 99999 : c.cooldown);
    EXPECT_EQ(p.cooldown[0], c.cooldown == 0 ? 0 : c.cooldown - 1) << "counted once already";
    EXPECT_EQ(p.ms, c.ms_after);
    press_use();
    EXPECT_EQ(fired_kinds(), c.shots) << "cooling: a second press does nothing";
  }
}

TEST_F(DeerFlying, WindShotFansUpBothWays) {
  equip(1);
  press_use();
  const auto winds = fired_of(46);
  ASSERT_EQ(winds.size(), 2u);
  // 7π/6 and 11π/6 lie 60° either side of 3π/2, the held attack's angle.
  EXPECT_NEAR(winds[0].record.angle, 7 * pi / 6, 1e-9);
  EXPECT_NEAR(winds[1].record.angle, 11 * pi / 6, 1e-9);
  EXPECT_EQ(winds[0].record.power, 300);
}

// Spirit force costs 90 of the 120 MS. It fires 54 spirits, whose modes start at 14 and go up by
// 2. It also sets a 60-frame bullet clear and 120 frames of blink.
TEST_F(DeerFlying, SpiritForceClearsAndRisesFromBelow) {
  equip(3);
  p.ms = 120;
  press_use();
  EXPECT_EQ(p.bullet_clear_timer, 60);
  EXPECT_EQ(p.blink, 120);
  EXPECT_EQ(count_log("play Sound\\e_cutin.wav"), 1);
  const auto spirits = fired_of(56);
  ASSERT_EQ(spirits.size(), 54u);
  EXPECT_EQ(spirits[0].record.mode, 14);
  EXPECT_EQ(spirits[1].record.mode, 16);
  EXPECT_EQ(spirits[2].record.mode, 18);
  EXPECT_EQ(spirits[51].record.power, 500);
}

// Pressing down at 4 pixels a frame would carry her past the platform spawned at y = 300 within 30
// frames. Instead she stops with her feet on its top. Once it is dead, 5 more frames add 4 × 5 =
// 20.
TEST_F(DeerFlying, DownStopsOnAPlatformsTop) {
  test_platform& board = room().platforms[0];
  ASSERT_GE(room().spawn_enemy(room().platforms, 290, 300, 0), 0);
  game_input.down = 1;
  frames(30);
  EXPECT_EQ(p.y + p.height, board.y) << "standing on its top edge";
  board.alive = 0;
  frames(5);
  EXPECT_EQ(p.y + p.height, board.y + 20) << "gone: the way down is open";
}

}  // namespace
