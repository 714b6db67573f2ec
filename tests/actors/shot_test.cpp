// The shot record: its free state, the after-hit rule, placing Mari's
// swing, the three probe modes of the mover and the lifetimes of the
// effect kinds.
#include <gtest/gtest.h>

#include <vector>

#include "actors/angles.h"
#include "actors/shot.h"
#include "actors/shot_kinds.h"
#include "core/globals.h"
#include "core/image_catalogue.h"
#include "core/stage.h"

namespace {

TEST(ActorsShot, FreshRecordIsTheFreeState) {
  const shot s;
  EXPECT_EQ(s.kind, 0);
  EXPECT_EQ(s.blink, 30);
  EXPECT_EQ(s.image, blank_image());
  EXPECT_EQ(s.age, 0);
  EXPECT_EQ(s.hits_enemies_flag, 0);
  EXPECT_EQ(s.angle, 0.0);
  EXPECT_EQ(s.element, 0);
  EXPECT_EQ(s.x, 0.0);
  EXPECT_EQ(s.y, 0.0);
  EXPECT_EQ(s.active, 0.0);
  EXPECT_EQ(s.width, 0.0);
  EXPECT_EQ(s.height, 0.0);
  EXPECT_EQ(s.stun, 0);
  EXPECT_EQ(s.power, 0);
  EXPECT_EQ(s.mode, 0);
}

TEST(ActorsShot, OnHitVanishesPassesThroughOrEntersThePhaseAfter) {
  const struct {
    int32_t kind;
    int32_t end_kind, end_mode, end_age;
  } cases[] = {
      {34, 0, 0, 0},   {3, 0, 0, 0},    {104, 0, 0, 0}, {1, 1, 0, 7},
      {99, 99, 0, 7},  {93, 93, 1, 240}, {106, 106, 0, 7},
  };
  for (const auto& c : cases) {
    shot s;
    s.kind = c.kind;
    s.age = 7;
    s.power = 20;
    s.on_hit();
    EXPECT_EQ(s.kind, c.end_kind) << "kind " << c.kind;
    EXPECT_EQ(s.mode, c.end_mode) << "kind " << c.kind;
    EXPECT_EQ(s.age, c.end_age) << "kind " << c.kind;
    EXPECT_EQ(s.power, c.end_kind == 0 ? 0 : 20) << "kind " << c.kind;
  }
}

TEST(ActorsShot, PlaceAtFollowsTheOwnerAndThrustsMarisSwing) {
  const struct {
    int32_t kind, age;
    double angle;
    double end_x, end_y;
  } cases[] = {
      {1, 3, 0.0, 100, 200},    // any other kind goes to the point
      {30, 3, 0.0, 40, 200},    // swing facing left: x - width
      {30, 3, 1.0, 100, 200},   // swing facing right
      {30, 3, 0.5, 7, 8},       // any other angle stays put
      {30, 505, 1.0, 150, 150}, // thrust rising
      {30, 525, 1.0, 150, 150}, // thrust drawn back
      {30, 530, 1.0, 100, 200},
      {30, 505, 0.0, -10, 150}, // facing left: x - width - 10c
  };
  for (const auto& c : cases) {
    shot s;
    s.kind = c.kind;
    s.age = c.age;
    s.angle = c.angle;
    s.width = 60;
    s.x = 7;
    s.y = 8;
    s.place_at(100, 200);
    EXPECT_EQ(s.x, c.end_x) << "kind " << c.kind << " age " << c.age;
    EXPECT_EQ(s.y, c.end_y) << "kind " << c.kind << " age " << c.age;
  }
}

// A 500x500 map with a wall at x 200-249 over the top half (rows 0-4),
// a code-5 cell at x 300-349, y 100-149, and a floor at y 450.
class ActorsShotMove : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<int32_t> table(10 * 20, 0);
    for (int row = 0; row < 5; ++row) table[4 * 20 + row] = 1;
    table[6 * 20 + 2] = 5;
    for (int column = 0; column < 10; ++column) table[column * 20 + 9] = 1;
    stage.map.load(500, 500, table);
    previous = current_stage;
    current_stage = &stage;
  }
  void TearDown() override { current_stage = previous; }

  static shot box(double x, double y, double w, double h) {
    shot s;
    s.kind = 9;
    s.x = x;
    s.y = y;
    s.width = w;
    s.height = h;
    return s;
  }

  STAGE stage;
  STAGE* previous = nullptr;
};

TEST_F(ActorsShotMove, ProbeModes) {
  const struct {
    const char* what;
    double x, y, w, h, dx, dy;
    int32_t mode, result;
    double end_x, end_y;
  } cases[] = {
      {"mode 0 rounds a fraction up", 50, 50, 10, 10, 2.5, 0, 0, 0, 53, 50},
      {"mode 2 keeps a fraction", 50, 50, 10, 10, 2.5, 0, 2, 0, 52.5, 50},
      {"mode 2 upward with a fraction", 50, 50, 10, 10, 0, -1.25, 2, 0, 50, 48.75},
      {"mode 1 by whole pixels", 50, 50, 10, 10, -2.5, 0, 1, 0, 47, 50},
      {"mode 0 against a wall keeps y", 185, 50, 10, 10, 10, 20, 0, 1, 190, 50},
      {"mode 0 down onto the floor", 50, 430, 10, 10, 0, 20, 0, 1, 50, 440},
      {"mode 0 left edge", 0.5, 50, 10, 10, -3, 0, 0, 1, -0.5, 50},
      {"mode 0 top edge is open", 50, 2, 10, 10, 0, -5, 0, 0, 50, -3},
      {"mode 1 is not stopped by its top corners", 185, 240, 10, 20, 10, 0, 1, 0, 195, 240},
      {"mode 1 stops where its bottom centre meets the wall", 185, 220, 10, 20, 10, 0, 1, 1,
       194, 220},
      {"mode 2 stops at its centre", 185, 50, 10, 10, 20, 0, 2, 1, 194, 50},
      {"any other mode moves nothing", 50, 50, 10, 10, 5, 5, 3, 0, 50, 50},
      // Horizontal pairs: top 0 and bottom 5 pass, top 5 and bottom 0 stop.
      {"entering code 5 with the bottom corner", 280, 80, 10, 30, 20, 0, 0, 0, 300, 80},
      {"entering code 5 with the top corner", 280, 130, 10, 30, 20, 0, 0, 1, 290, 130},
      {"both corners in code 5", 280, 110, 10, 30, 20, 0, 0, 0, 300, 110},
  };
  for (const auto& c : cases) {
    shot s = box(c.x, c.y, c.w, c.h);
    EXPECT_EQ(s.move(c.dx, c.dy, c.mode), c.result) << c.what;
    EXPECT_DOUBLE_EQ(s.x, c.end_x) << c.what;
    EXPECT_DOUBLE_EQ(s.y, c.end_y) << c.what;
  }
}

// Runs a freshly fired shot to its end: updates it lived through and the
// draws that followed them while it still existed.
struct lifetime {
  int updates = 0;
  int draws = 0;
};

lifetime run_to_end(int32_t kind, double angle) {
  shot s;
  s.kind = kind;
  s.power = 100;
  s.angle = angle;
  lifetime life;
  while (s.kind != 0 && life.updates < 1000) {
    s.update();
    ++life.updates;
    EXPECT_EQ(s.active, 0.0) << "effect kind " << kind << " never hits";
    if (s.kind != 0) ++life.draws;
  }
  return life;
}

TEST(ActorsShotKinds, EffectLifetimes) {
  // Life n: n updates and n - 1 draws; kind 77 tests its age before it
  // advances, so it lives one update longer.
  const struct {
    int32_t kind, updates;
  } cases[] = {{77, 121}, {92, 35}, {96, 30}, {98, 29},
               {112, 20}, {113, 25}, {114, 25}, {119, 30}};
  for (const auto& c : cases) {
    const lifetime life = run_to_end(c.kind, 1.0);
    EXPECT_EQ(life.updates, c.updates) << "kind " << c.kind;
    EXPECT_EQ(life.draws, c.updates - 1) << "kind " << c.kind;
  }
}

TEST(ActorsShotKinds, FreeContactUnusedAndUnbuiltKindsDoNothing) {
  for (const int32_t kind : {0, 99, 6, 8, 121, -1}) {
    shot s;
    s.kind = kind;
    s.x = 10;
    s.angle = 1;
    s.update();
    EXPECT_EQ(s.age, 0) << "kind " << kind;
    EXPECT_EQ(s.x, 10.0) << "kind " << kind;
    EXPECT_EQ(s.kind, kind) << "kind " << kind;
  }
  EXPECT_EQ(shot_kinds::kinds_in_use.size(), 93u);
  EXPECT_TRUE(shot_kinds::in_use(99));
  EXPECT_FALSE(shot_kinds::in_use(6));
}

TEST(ActorsShotKinds, EffectSetupFrames) {
  const struct {
    int32_t kind;
    double width;
    int32_t element, blink;
  } cases[] = {{77, 100, 8, 30}, {92, 0, 0, 999}, {112, 20, 7, 30},
               {113, 40, 7, 30}, {114, 50, 7, 30}};
  for (const auto& c : cases) {
    shot s;
    s.kind = c.kind;
    s.angle = 1;
    s.update();
    EXPECT_EQ(s.width, c.width) << "kind " << c.kind;
    EXPECT_EQ(s.height, c.width) << "kind " << c.kind;
    EXPECT_EQ(s.element, c.element) << "kind " << c.kind;
    EXPECT_EQ(s.blink, c.blink) << "kind " << c.kind;
    EXPECT_EQ(s.age, 1) << "kind " << c.kind;
  }
}

TEST(ActorsShotKinds, FacingSpeedAndMotionAlongTheAngle) {
  // An owner-bound kind's angle is its owner's facing: 0 moves left.
  const struct {
    double angle, v, step;
  } facings[] = {{0.0, 4, -4}, {1.0, 4, 4}, {0.0, 8, -8}, {1.0, 8, 8}};
  for (const auto& c : facings) {
    shot s;
    s.angle = c.angle;
    EXPECT_EQ(shot_kinds::facing_step(s, c.v), c.step) << "angle " << c.angle;
  }

  // A free-flying kind's angle turns clockwise on screen: pi/2 is down.
  const struct {
    double angle, dx, dy;
  } flights[] = {{0.0, 3, 0}, {angles::half_pi, 0, 3}, {angles::pi, -3, 0}};
  for (const auto& c : flights) {
    shot s;
    s.angle = c.angle;
    s.x = 100;
    s.y = 100;
    shot_kinds::move_along(s, 3);
    EXPECT_NEAR(s.x, 100 + c.dx, 1e-9) << "angle " << c.angle;
    EXPECT_NEAR(s.y, 100 + c.dy, 1e-9) << "angle " << c.angle;
  }
}

TEST(ActorsShotKinds, DeathParticleRisesFasterEachFrame) {
  shot s;
  s.kind = 112;
  s.angle = 0;  // 4 to the right each frame
  s.x = 100;
  s.y = 100;
  for (int i = 0; i < 8; ++i) s.update();
  // Ages 1..8 lift it by age / 4: 0+0+0+1+1+1+1+2.
  EXPECT_DOUBLE_EQ(s.x, 132);
  EXPECT_DOUBLE_EQ(s.y, 94);
}

}  // namespace
