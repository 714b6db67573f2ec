// Steered and patterned bullets: their timetables of speed and turning,
// their lifetimes, the phase the patrolling orb reports, and their copies.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "actors/angles.h"
#include "actors/shot.h"
#include "fixtures/shot_timeline.h"
#include "shot_bullets_drawing.h"

namespace {

using angles::half_pi;
using angles::pi;

shot fired(int32_t kind, double angle, int32_t mode = 0) {
  return fired_shot(kind, angle, mode, 500, 500, 10);
}

TEST(ActorsShotSteered, SetupAndLifetimes) {
  const struct {
    int32_t kind;
    double angle;
    int32_t mode;
    double width, height;
    int32_t element, stun, blink;
    double active;
    int life;
  } cases[] = {
      {18, 0.3, 0, 20, 20, 7, 5, 30, 1, 300},    {20, 0.3, 0, 30, 30, 5, 5, 5, 1, 220},
      {29, 0.0, 0, 40, 40, 5, 5, 40, 1, 121},    {29, 1.0, 0, 40, 40, 5, 5, 40, 1, 121},
      {59, 0.0, 0, 200, 200, 5, 5, 40, 1, 241},  {59, 2.0, 0, 200, 200, 5, 5, 40, 1, 241},
      {82, 2.0, 0, 20, 20, 8, 5, 30, 1, 180},    {82, 0.3, 1, 20, 20, 8, 5, 30, 1, 510},
      {84, 0.3, 0, 30, 30, 6, 0, 1, 0, 121},     {86, 1.0, 0, 20, 4, 8, 3, 30, 1, 50},
      {87, 0.3, 0, 50, 50, 8, 3, 30, 1, 70},     {105, 0.3, 0, 50, 50, 1, 5, 30, 0, 120},
      {107, 1.0, 0, 100, 50, 8, 0, 50, 1, 300},  {110, 0.3, 0, 20, 20, 0, 0, 30, 1, 1200},
  };
  for (const auto& c : cases) {
    const shot s = fired(c.kind, c.angle, c.mode);
    EXPECT_EQ(updates_to_end(s), c.life) << "kind " << c.kind << " angle " << c.angle;
    const shot first = after(s, 1);
    EXPECT_EQ(first.width, c.width) << "kind " << c.kind;
    EXPECT_EQ(first.height, c.height) << "kind " << c.kind;
    EXPECT_EQ(first.element, c.element) << "kind " << c.kind;
    EXPECT_EQ(first.stun, c.stun) << "kind " << c.kind;
    EXPECT_EQ(first.blink, c.blink) << "kind " << c.kind;
    EXPECT_EQ(first.active, c.active) << "kind " << c.kind;
  }
  // The patrolling orb with a negative mode never ends by itself.
  EXPECT_EQ(updates_to_end(fired(82, 0.3, -1)), 3000);
}

TEST(ActorsShotSteered, SpeedTimetables) {
  // dx of the update that runs on a shot of the given age.
  const struct {
    int32_t kind;
    double angle;
    int32_t mode, age;
    double dx;
  } cases[] = {
      // waits, then 1, 3, 6 and 9 px per frame
      {18, 0, 0, 59, 0}, {18, 0, 0, 60, 1}, {18, 0, 0, 89, 1}, {18, 0, 0, 90, 3},
      {18, 0, 0, 109, 3}, {18, 0, 0, 110, 6}, {18, 0, 0, 139, 6}, {18, 0, 0, 140, 9},
      // mode 0 speeds up from rest by age / 4 to 8; another mode is the speed
      {20, 0, 0, 0, 0}, {20, 0, 0, 4, 1}, {20, 0, 0, 31, 7}, {20, 0, 0, 32, 8},
      {20, 0, 0, 200, 8}, {20, 0, 3, 0, 3},
      // along the mode's direction 12, 6, 2 and 1; then out along the angle
      // and back, at a third of the remaining time (a sixth when negative)
      {84, 0, 0, 0, 12}, {84, 0, 0, 14, 12}, {84, 0, 0, 15, 6}, {84, 0, 0, 30, 2},
      {84, 0, 0, 45, 1}, {84, 0, 0, 59, 1}, {84, 0, 0, 60, 13}, {84, 0, 0, 79, 0},
      {84, 0, 0, 83, -2}, {84, 0, 0, 100, -13}, {84, 0, 0, 119, 0}, {84, -pi, 0, 60, -6},
      {84, 0, 3142, 0, -12},
      // the pillar runs at 20 by its owner's facing
      {86, 1, 0, 0, 20}, {86, 0, 0, 10, -20},
      // 0.75 x age, then 15
      {87, 0, 0, 0, 0}, {87, 0, 0, 10, 7.5}, {87, 0, 0, 19, 14.25}, {87, 0, 0, 20, 15},
      // drawn back 5, then 5 4 3 2 1, held, thrown at 0 2 4 6 8, then 11
      {105, 0, 0, 0, -5}, {105, 0, 0, 8, -5}, {105, 0, 0, 9, -5}, {105, 0, 0, 13, -1},
      {105, 0, 0, 14, 0}, {105, 0, 0, 19, 0}, {105, 0, 0, 20, 2}, {105, 0, 0, 23, 8},
      {105, 0, 0, 24, 11}, {105, 0, 0, 100, 11},
      // age / 2 sideways, then 15; angle 0 goes left
      {107, 1, 0, 0, 0}, {107, 1, 0, 7, 3}, {107, 1, 0, 29, 14}, {107, 1, 0, 30, 15},
      {107, 0, 0, 29, -14},
  };
  for (const auto& c : cases) {
    shot s = fired(c.kind, c.angle, c.mode);
    if (c.age > 0) {
      s = after(s, 1);
      s.set_age(c.age);
    }
    const double x = s.x;
    s.update();
    EXPECT_NEAR(s.x - x, c.dx, 1e-6) << "kind " << c.kind << " age " << c.age;
  }
}

TEST(ActorsShotSteered, ThrownBladeHitsOnlyOnceThrown) {
  shot s = after(fired(105, 0.0), 19);
  EXPECT_DOUBLE_EQ(s.x, 440);  // 9 x 5 and 5 + 4 + 3 + 2 + 1 back
  EXPECT_EQ(s.active, 0.0);
  s.update();
  EXPECT_EQ(s.active, 1.0);
}

TEST(ActorsShotSteered, ReboundShotCannotHitInItsFirst60Frames) {
  shot s = fired(84, 0.5, 0);
  for (int i = 0; i < 60; ++i) {
    s.update();
    EXPECT_EQ(s.active, 0.0) << "update " << i + 1;
  }
  s.update();
  EXPECT_EQ(s.active, 1.0);
  s.on_hit();
  EXPECT_EQ(s.kind, 0);
}

TEST(ActorsShotSteered, WhirlsTurnBySense) {
  // Both whirls start straight up (the great whirl sideways); angle 0
  // chooses the other sense.
  const struct {
    int32_t kind;
    double angle, first;
  } cases[] = {
      {29, 0.0, -half_pi + 0.157079632675}, {29, 1.0, -half_pi - 0.157079632675},
      {29, -2.0, -half_pi - 0.157079632675}, {59, 0.0, pi - 0.02617993877916667},
      {59, 1.0, 0.02617993877916667},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(after(fired(c.kind, c.angle), 1).angle, c.first, 1e-12)
        << "kind " << c.kind << " angle " << c.angle;
  }
  // A whirlwind runs a full circle in 40 frames: clockwise on screen it
  // swings right from its upward start, counter-clockwise left.
  for (const double angle : {0.0, 1.0}) {
    const shot quarter = after(fired(29, angle), 10);
    EXPECT_EQ(quarter.x > 500, angle == 0.0) << "angle " << angle;
    EXPECT_LT(quarter.y, 500);
    const shot round = after(fired(29, angle), 40);
    EXPECT_NEAR(round.x, 500, 1e-6);
    EXPECT_NEAR(round.y, 500, 1e-6);
  }
}

TEST(ActorsShotSteered, SpiralTurnsLessAndLess) {
  constexpr double turn = 0.12566370614;
  EXPECT_NEAR(after(fired(110, 1.0, 0), 1).angle, 1.0 + turn, 1e-12);
  EXPECT_NEAR(after(fired(110, 1.0, 1), 1).angle, 1.0 - turn, 1e-12);
  EXPECT_NEAR(after(fired(110, 1.0, 0), 47).angle, 1.0 + 46 * turn + turn / 2, 1e-9);
  EXPECT_NEAR(after(fired(110, 1.0, 0), 93).angle, 1.0 + 46 * turn + 46 * turn / 2 + turn / 3,
              1e-9);
}

TEST(ActorsShotSteered, PatrolOrbPathsAndPhases) {
  // Mode 0: down 15 a frame, sideways by the angle, a wait, then up.
  const struct {
    int updates;
    double x, y;
  } path[] = {{9, 500, 635}, {39, 560, 635}, {79, 560, 635}, {179, 560, -865}};
  for (const auto& p : path) {
    const shot s = after(fired(82, 2.0, 0), p.updates);
    EXPECT_DOUBLE_EQ(s.x, p.x) << p.updates << " updates";
    EXPECT_DOUBLE_EQ(s.y, p.y) << p.updates << " updates";
  }
  // A positive mode reports 2 exactly when a new burst starts.
  shot s = fired(82, 0.0, 1);
  for (int i = 0; i < 509; ++i) {
    s.update();
    EXPECT_EQ(s.mode, s.age % 60 == 0 ? 2 : 1) << "age " << s.age;
  }
  // 5 px a frame while age % 60 is below 30: ages 1-29, then from 60.
  EXPECT_NEAR(after(fired(82, 0.0, 1), 60).x, 500 + 5 * 30, 1e-9);
}

TEST(ActorsShotSteered, PillarGrowsAroundItsMiddle) {
  const shot s = after(fired(86, 1.0), 10);
  EXPECT_EQ(s.height, 22);
  EXPECT_EQ(s.y, 490);
  EXPECT_EQ(s.x, 700);
}

TEST(ActorsShotSteered, VanishingKinds) {
  const struct {
    int32_t kind;
    bool vanishes;
  } cases[] = {{20, true}, {18, false}, {29, false}, {105, false}, {110, false}};
  for (const auto& c : cases) {
    shot s = after(fired(c.kind, 0.5), 1);
    s.on_hit();
    EXPECT_EQ(s.kind == 0, c.vanishes) << "kind " << c.kind;
  }
}

using ActorsShotSteeredDrawing = shot_drawing_test;

TEST_F(ActorsShotSteeredDrawing, CopiesPerDrawing) {
  const struct {
    int32_t kind;
    double angle;
    int updates;
    int64_t draws;
  } cases[] = {
      {18, 0, 1, 9},   {18, 0, 141, 19}, {82, 0, 1, 14}, {86, 1, 1, 7},
      {87, 0, 1, 6},   {107, 1, 1, 2},   {107, 1, 9, 7}, {29, 1, 1, 1},
      {59, 1, 1, 1},   {84, 0, 1, 1},    {105, 0, 1, 1}, {110, 0, 1, 1},
      {20, 0, 1, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(draws_of(after(fired(c.kind, c.angle), c.updates)), c.draws)
        << "kind " << c.kind << " after " << c.updates;
  }
}

}  // namespace
