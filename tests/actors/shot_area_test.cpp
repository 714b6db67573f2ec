// Falling, bouncing and area attacks against a small tile map: waves that
// land and run to a ledge or a wall, a bomb against a wall, a bouncing
// shot between floor and ceiling, shots that stick, rocks that break, and
// the timetables of the standing kinds.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "actors/angles.h"
#include "actors/shot.h"
#include "core/globals.h"
#include "core/image_catalogue.h"
#include "core/stage.h"
#include "fixtures/shot_timeline.h"
#include "shot_bullets_drawing.h"

namespace {

using angles::half_pi;
using angles::pi;

// A 1000x500 map: a floor (top at y 400) under x 0-399 and 500-999 with a
// gap at 400-499, a ceiling (y 0-49) over x 500-999, and a wall at
// x 950-999 standing on the floor (y 250-399).
std::vector<int32_t> ground_table() {
  std::vector<int32_t> table(20 * 20, 0);
  for (int column = 0; column < 20; ++column) {
    if (column != 8 && column != 9) table[column * 20 + 8] = 1;
    if (column >= 10) table[column * 20 + 0] = 1;
  }
  for (int row = 5; row <= 7; ++row) table[19 * 20 + row] = 1;
  return table;
}

class ActorsShotArea : public ::testing::Test {
 protected:
  void SetUp() override {
    stage.map.load(1000, 500, ground_table());
    previous = current_stage;
    current_stage = &stage;
  }
  void TearDown() override { current_stage = previous; }
  void open_air() { stage.map.load(1000, 500, std::vector<int32_t>(20 * 20, 0)); }

  static shot fired(int32_t kind, double x, double y, double angle, int32_t mode = 0) {
    return fired_shot(kind, angle, mode, x, y, 10);
  }

  STAGE stage;
  STAGE* previous = nullptr;
};

TEST_F(ActorsShotArea, LifetimesInOpenAir) {
  open_air();
  const struct {
    int32_t kind;
    double angle;
    int life;
  } cases[] = {
      {13, 1, 250}, {93, 0.5, 250}, {14, 1, 240}, {27, 1, 240}, {42, 0, 240}, {31, 0, 240},
      {24, 0, 75},  {36, 0, 20},    {43, 0, 180}, {48, 1, 150}, {53, 1, 200}, {58, 1, 300},
      {57, 0, 100}, {57, 1, 50},    {79, 0, 80},  {85, 0, 240},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(updates_to_end(fired(c.kind, 300, 100, c.angle)), c.life)
        << "kind " << c.kind << " angle " << c.angle;
  }
  // The fire pillar and the orb stand until their owner clears them.
  shot pillar = after(fired(64, 300, 100, 0), 400);
  EXPECT_EQ(pillar.age, 0) << "starts again from its setup";
  EXPECT_EQ(updates_to_end(pillar), 3000);
  shot orb = fired(118, 300, 100, 0);
  for (int i = 0; i < 200; ++i) {
    orb.update();
    ASSERT_GE(orb.age, 1);
    ASSERT_LE(orb.age, 59);
  }
}

TEST_F(ActorsShotArea, SetupValues) {
  open_air();
  const struct {
    int32_t kind;
    int32_t mode;
    double width, height;
    int32_t element, stun, blink;
    double active;
  } cases[] = {
      {13, 0, 50, 50, 6, 8, 40, 1},    {14, 0, 30, 30, 6, 10, 20, 0},
      {24, 0, 200, 200, 4, 2, 60, 0},  {27, 0, 60, 120, 3, 10, 20, 0},
      {31, 0, 30, 30, 1, 5, 10, 1},    {36, 0, 300, 300, 3, 50, 50, 1},
      {36, 1, 300, 300, 3, 50, 50, 0}, {42, 0, 50, 50, 3, 10, 25, 0},
      {43, 0, 30, 30, 0, 5, 30, 1},    {48, 0, 50, 100, 7, 5, 30, 1},
      {53, 0, 30, 30, 1, 5, 30, 1},    {57, 0, 50, 50, 4, 25, 30, 1},
      {58, 0, 30, 30, 1, 5, 30, 1},    {64, 0, 60, 120, 3, 5, 30, 1},
      {79, 0, 60, 120, 8, 5, 20, 1},   {85, 0, 60, 60, 3, 5, 20, 1},
      {93, 0, 200, 200, 6, 8, 40, 1},  {118, 0, 100, 100, 7, 5, 60, 1},
  };
  for (const auto& c : cases) {
    const shot s = after(fired(c.kind, 300, 100, 0.0, c.mode), 1);
    EXPECT_EQ(s.width, c.width) << "kind " << c.kind;
    EXPECT_EQ(s.height, c.height) << "kind " << c.kind;
    EXPECT_EQ(s.element, c.element) << "kind " << c.kind;
    EXPECT_EQ(s.stun, c.stun) << "kind " << c.kind;
    EXPECT_EQ(s.blink, c.blink) << "kind " << c.kind;
    EXPECT_EQ(s.active, c.active) << "kind " << c.kind;
  }
}

TEST_F(ActorsShotArea, EarthWaveLandsAndRunsToTheLedge) {
  shot s = fired(14, 100, 100, 1.0);
  while (s.age < 300 && s.kind != 0) s.update();
  ASSERT_EQ(s.kind, 14);
  EXPECT_DOUBLE_EQ(s.x, 100);
  EXPECT_DOUBLE_EQ(s.y, 280) << "a 60x120 box standing on the floor";
  EXPECT_EQ(s.width, 60);
  EXPECT_EQ(s.height, 120);
  EXPECT_EQ(s.active, 0.0);
  // 5 px a frame until the bottom centre is over the gap at x 400.
  int running = 0;
  double last_x = s.x;
  while (s.kind != 0) {
    last_x = s.x;
    s.update();
    ++running;
    if (s.kind != 0) {
      EXPECT_EQ(s.active, 1.0);
    }
  }
  EXPECT_DOUBLE_EQ(last_x, 370);
  EXPECT_EQ(running, 55);
}

TEST_F(ActorsShotArea, WavesEndAtAWall) {
  // The earth wave running right meets the wall at x 950.
  shot earth = fired(14, 800, 100, 1.0);
  double last_x = 0;
  while (earth.kind != 0) {
    last_x = earth.x;
    earth.update();
  }
  EXPECT_LE(last_x + 30, 950);
  EXPECT_GT(last_x + 30, 940);
  // The fire wave keeps its box, falls 6 a frame and runs left at 5.
  shot fire = fired(27, 700, 100, 0.0);
  fire = after(fire, 31);
  EXPECT_DOUBLE_EQ(fire.y, 280);
  EXPECT_EQ(fire.height, 120);
  EXPECT_GE(fire.age, 300);
  const double x = fire.x;
  fire.update();
  EXPECT_DOUBLE_EQ(fire.x, x - 5);
  while (fire.kind != 0) {
    last_x = fire.x;
    fire.update();
  }
  EXPECT_LT(last_x + 30, 505) << "ends over the gap";
}

TEST_F(ActorsShotArea, TimeBombAgainstAWallStillFallsLandsAndBlows) {
  // Its bottom centre at x 949, its bottom row beside the wall at 950.
  shot s = fired(42, 924, 210, 0.0);
  s = after(s, 60);
  EXPECT_DOUBLE_EQ(s.x, 924) << "the wall stops it sideways";
  EXPECT_DOUBLE_EQ(s.y, 350) << "but it fell onto the floor";
  EXPECT_GE(s.age, 300);
  EXPECT_EQ(s.active, 0.0);
  s.set_age(479);
  s.update();
  EXPECT_EQ(s.age, 480);
  EXPECT_EQ(s.mode, 1);
  EXPECT_EQ(s.active, 1.0);
  EXPECT_DOUBLE_EQ(s.x, 849);
  EXPECT_DOUBLE_EQ(s.y, 275);
  EXPECT_EQ(s.width, 200);
  EXPECT_EQ(s.height, 200);
  s.update();
  EXPECT_EQ(s.mode, 0);
  EXPECT_DOUBLE_EQ(s.x, 849);
  EXPECT_EQ(updates_to_end(s), 19);
}

TEST_F(ActorsShotArea, BouncingShotKeepsItsHorizontalSpeed) {
  shot s = fired(43, 500, 300, pi / 4);
  int bounces = 0;
  for (int i = 0; i < 55; ++i) {
    const double x = s.x;
    const double angle = s.angle;
    s.update();
    ASSERT_EQ(s.kind, 43);
    EXPECT_NEAR(s.x - x, 10 * std::cos(pi / 4), 1e-6);
    EXPECT_GE(s.y, 50);
    EXPECT_LE(s.y + 30, 400);
    if (s.angle != angle) {
      EXPECT_NEAR(s.angle, angles::two_pi - angle, 1e-12);
      ++bounces;
    }
  }
  EXPECT_EQ(bounces, 2) << "off the floor, then the ceiling";
}

TEST_F(ActorsShotArea, StuckShotHurtsUntilAge600) {
  shot s = after(fired(31, 800, 300, 0.0), 30);
  ASSERT_GE(s.age, 300);
  EXPECT_DOUBLE_EQ(s.x, 934) << "its bottom centre met the wall";
  s.set_age(598);
  s.update();
  EXPECT_EQ(s.active, 1.0);
  EXPECT_DOUBLE_EQ(s.x, 934);
  s.update();
  EXPECT_EQ(s.kind, 0);
  shot hit = after(fired(31, 800, 300, 0.0), 30);
  hit.on_hit();
  EXPECT_EQ(hit.kind, 0) << "it vanishes on a hit";
}

TEST_F(ActorsShotArea, WaterStrikeStaysInsideTheMap) {
  const struct {
    double x, y, end_x, end_y;
  } cases[] = {{950, 400, 800, 300}, {-50, -20, 0, 0}, {300, 100, 300, 100}};
  for (const auto& c : cases) {
    const shot s = after(fired(24, c.x, c.y, 0.0), 1);
    EXPECT_DOUBLE_EQ(s.x, c.end_x);
    EXPECT_DOUBLE_EQ(s.y, c.end_y);
  }
  shot s = fired(24, 300, 100, 0.0);
  s = after(s, 39);
  EXPECT_EQ(s.active, 0.0);
  s.update();
  EXPECT_EQ(s.active, 1.0) << "active from age 40";
}

TEST_F(ActorsShotArea, RocksBreakOnTheMapButOnlyTheBoulderOnAHit) {
  // A rock thrown right rises 2 a frame, then falls onto the floor.
  shot rock = fired(13, 10, 300, 1.0);
  rock = after(rock, 1);
  EXPECT_DOUBLE_EQ(rock.x, 16);
  EXPECT_DOUBLE_EQ(rock.y, 298);
  while (rock.kind != 0 && rock.mode == 0) rock.update();
  ASSERT_EQ(rock.kind, 13);
  EXPECT_EQ(rock.active, 0.0);
  EXPECT_EQ(updates_to_end(rock), 9) << "ten frames of breaking";

  open_air();
  shot passing = after(fired(13, 100, 100, 1.0), 3);
  passing.on_hit();
  EXPECT_EQ(passing.mode, 0);
  EXPECT_EQ(passing.active, 1.0);
  shot boulder = after(fired(93, 100, 100, 0.0), 3);
  boulder.on_hit();
  EXPECT_EQ(boulder.mode, 1);
  boulder.update();
  EXPECT_EQ(boulder.active, 0.0);
  EXPECT_EQ(updates_to_end(boulder), 9);
}

TEST_F(ActorsShotArea, BallsHopAndRoll) {
  open_air();
  // dy = (6 x age) / 20 - 6 below age 60, then 12, with the age advanced
  // first; 4 px a frame sideways.
  const struct {
    int32_t age;
    double dy;
  } hops[] = {{1, -6}, {4, -5}, {7, -4}, {20, 0}, {59, 11}, {60, 12}, {100, 12}};
  for (const auto& h : hops) {
    shot s = after(fired(53, 300, 100, 1.0), 1);
    s.set_age(h.age - 1);
    s.y = 100;
    s.x = 300;
    s.update();
    EXPECT_DOUBLE_EQ(s.y - 100, h.dy) << "age " << h.age;
    EXPECT_DOUBLE_EQ(s.x, 304) << "age " << h.age;
  }
  // A wall ends both balls.
  stage.map.load(1000, 500, ground_table());
  EXPECT_EQ(updates_to_end(fired(58, 800, 300, 1.0)), 34) << "33 moves of 4, then the wall";
  EXPECT_EQ(updates_to_end(fired(58, 800, 300, 0.0)), 300) << "rolling left on open air";
}

TEST_F(ActorsShotArea, PillarsFallAndFlamesStayAtTheWall) {
  open_air();
  // The hanging pillar drops from age 21 by age / 5 + 7.
  shot pillar = after(fired(48, 300, 0, 1.0), 21);
  EXPECT_DOUBLE_EQ(pillar.y, 0);
  pillar.update();
  EXPECT_DOUBLE_EQ(pillar.y, 11);
  // The dropping pillar ends on the ground.
  stage.map.load(1000, 500, ground_table());
  EXPECT_LT(updates_to_end(fired(79, 100, 0, 0.0)), 80);
  // The flame flies right until the wall, then stays there with mode 1.
  shot flame = after(fired(85, 800, 280, 0.0), 40);
  EXPECT_EQ(flame.mode, 1);
  EXPECT_DOUBLE_EQ(flame.x + 30 + 1, 950);
  EXPECT_EQ(updates_to_end(flame), 200);
}

using ActorsShotAreaDrawing = shot_drawing_test;

TEST_F(ActorsShotAreaDrawing, CopiesAndBlinking) {
  // The orb's sparkles show a picture of their own.
  const auto saved = image_handles;
  const image_group sparkles = images("Image\\efect42.png");
  for (int c = 0; c < sparkles.count; ++c) image_handles[sparkles.first + c] = picture;
  const struct {
    int32_t kind;
    int32_t age;
    int64_t draws;
  } cases[] = {
      {24, 10, 1},  {24, 31, 5}, {48, 10, 1}, {48, 21, 12}, {64, 5, 6},  {118, 5, 9},
      {31, 541, 0}, {31, 542, 1}, {31, 539, 1}, {36, 3, 1}, {42, 100, 1}, {42, 485, 1},
  };
  for (const auto& c : cases) {
    shot s;
    s.kind = c.kind;
    s.age = c.age;
    s.width = s.height = 50;
    EXPECT_EQ(draws_of(s), c.draws) << "kind " << c.kind << " age " << c.age;
  }
  image_handles = saved;
}

}  // namespace
