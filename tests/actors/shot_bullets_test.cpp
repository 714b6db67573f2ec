// Straight bullets: what each kind sets up, how fast it flies, how long it
// lives, which cells it shows and how many copies its drawing makes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "actors/angles.h"
#include "actors/shot.h"
#include "core/globals.h"
#include "core/image_catalogue.h"
#include "fixtures/shot_timeline.h"
#include "shot_bullets_drawing.h"

namespace {

// Every shot here leaves (500, 500) with power 10, so the position checks below count from 500;
// mode defaults to 0.
shot fired(int32_t kind, double angle, int32_t mode = 0) {
  return fired_shot(kind, angle, mode, 500, 500, 10);
}

TEST(ActorsShotBullets, SetupSpeedAndLife) {
  const struct {
    int32_t kind;
    int32_t mode;
    double width, height;
    int32_t element, stun, blink;
    double step;  // pixels per frame along angle 0 (or facing right)
    int life;
  } cases[] = {
      {3, 0, 30, 30, 6, 5, 15, 3, 420},     {4, 0, 96, 96, 3, 5, 60, 6, 300},
      {7, 0, 30, 30, 2, 4, 10, 6, 10},      {9, 0, 30, 30, 6, 5, 30, 4, 420},
      {10, 0, 80, 80, 6, 5, 50, 4, 420},    {21, 0, 300, 100, 5, 5, 30, 12, 420},
      {26, 0, 30, 30, 3, 5, 5, 3, 240},     {44, 0, 30, 30, 7, 5, 30, 4, 300},
      {51, 0, 20, 20, 1, 5, 30, 10, 180},   {60, 0, 20, 20, 7, 5, 30, 1, 600},
      {61, 7, 20, 20, 8, 5, 30, 7, 600},    {65, 0, 34, 34, 0, 5, 30, 6, 400},
      {71, 0, 40, 40, 0, 30, 30, 5, 12},    {76, 0, 30, 30, 4, 5, 5, 3, 265},
      {78, 2, 96, 96, 8, 5, 30, 2, 300},    {81, 0, 20, 20, 8, 5, 30, 1.5, 600},
      {101, 4, 20, 20, 3, 0, 30, 4, 500},   {102, 4, 20, 20, 4, 0, 30, 4, 500},
      {103, 4, 20, 20, 6, 0, 30, 4, 500},   {104, 4, 20, 20, 5, 0, 30, 4, 300},
  };
  for (const auto& c : cases) {
    // Kind 21 goes by its owner's facing, where angle 0 flies left; angle 1.0 makes it fly right,
    // so the same +x check fits it while the other kinds fly right along angle 0.
    const double angle = c.kind == 21 ? 1.0 : 0.0;
    shot s = fired(c.kind, angle, c.mode);
    EXPECT_EQ(updates_to_end(s), c.life) << "kind " << c.kind;
    // The first update runs the kind's setup, so size, element, stun, blink and power are only
    // read after it.
    s.update();
    EXPECT_EQ(s.width, c.width) << "kind " << c.kind;
    EXPECT_EQ(s.height, c.height) << "kind " << c.kind;
    EXPECT_EQ(s.element, c.element) << "kind " << c.kind;
    EXPECT_EQ(s.stun, c.stun) << "kind " << c.kind;
    EXPECT_EQ(s.blink, c.blink) << "kind " << c.kind;
    EXPECT_EQ(s.active, 1.0) << "kind " << c.kind;
    EXPECT_EQ(s.power, 10) << "kind " << c.kind;
    s.update();
    // Two updates cover two steps, so the setup frame already moves: kind 4 at 6 px per frame
    // stands at 512, kind 81 at 1.5 px at 503.
    EXPECT_NEAR(s.x, 500 + 2 * c.step, 1e-9) << "kind " << c.kind;
    EXPECT_NEAR(s.y, 500, 1e-9) << "kind " << c.kind;
  }
}

TEST(ActorsShotBullets, DirectionOfFlight) {
  // Up at 3 px per frame; the laser goes by its owner's facing.
  shot up = fired(3, -angles::half_pi);
  for (int i = 0; i < 10; ++i) up.update();
  EXPECT_NEAR(up.x, 500, 1e-6);
  // Ten updates at 3 px upward: 500 - 30 = 470.
  EXPECT_NEAR(up.y, 470, 1e-6);

  shot left = fired(21, 0.0);
  for (int i = 0; i < 5; ++i) left.update();
  // Kind 21 at angle 0 faces left at 12 px per frame: 500 - 5 x 12 = 440.
  EXPECT_DOUBLE_EQ(left.x, 440);

  shot still = fired(61, 1.0, 0);  // mode 0: no speed at all
  // 599 updates leave it alive and in place; its 600th update ends it, matching the 600-update
  // life in the table above.
  for (int i = 0; i < 599; ++i) still.update();
  EXPECT_EQ(still.kind, 61);
  EXPECT_DOUBLE_EQ(still.x, 500);
  EXPECT_DOUBLE_EQ(still.y, 500);
  still.update();
  EXPECT_EQ(still.kind, 0);
}

TEST(ActorsShotBullets, FirstHitEndsOnlyTheVanishingKinds) {
  const struct {
    int32_t kind;
    bool vanishes;
  } cases[] = {{26, true}, {76, true}, {3, true}, {61, true}, {101, true},
               {104, true}, {4, false}, {65, false}, {78, false}};
  for (const auto& c : cases) {
    // Mode 2 for every kind, and one update runs the setup before the hit, so on_hit sees a fully
    // built shot.
    shot s = fired(c.kind, 0.0, 2);
    s.update();
    s.on_hit();
    EXPECT_EQ(s.kind == 0, c.vanishes) << "kind " << c.kind;
  }
}

// Stand-in handles in a sheet's slots, so the chosen cell shows.
class ActorsShotBulletCells : public ::testing::Test {
 protected:
  void TearDown() override { image_handles = saved; }
  static void mark(image_group sheet) {
    // Slot first + c gets 9000 + c, so an image of 9002 means the third cell of whichever marked
    // sheet the kind uses.
    for (int c = 0; c < sheet.count; ++c) image_handles[sheet.first + c] = 9000 + c;
  }
  // Copied when the fixture is built, before the test body marks any slot, so TearDown puts the
  // real handles back.
  decltype(image_handles) saved = image_handles;
};

TEST_F(ActorsShotBulletCells, AnimationCellsFollowTheAge) {
  mark(images("Image\\efect25.png"));
  mark(images("Image\\efect27.png"));
  mark(images("Image\\efect67.png"));
  mark(images("Image\\efect81.png"));
  mark(images("Image\\efect07.png"));
  mark(images("Image\\efect04.png"));
  const struct {
    int32_t kind;
    int cells[14];  // cell shown after updates 1, 2, ...
  } cases[] = {
      {26, {0, 0, 0, 1, 1, 1, 0, 0, 0, 1, 1, 1, 0, 0}},
      {76, {0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2}},
      {81, {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0}},
      {102, {2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 2, 2}},
      {7, {0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 3, 3}},
      {4, {0, 0, 0, 1, 1, 1, 0, 0, 0, 1, 1, 1, 0, 0}},
  };
  for (const auto& c : cases) {
    shot s = fired(c.kind, 0.0, 1);
    for (int i = 0; i < 14 && s.kind != 0; ++i) {
      s.update();
      // The loop condition is tested before the update, so a shot that ends on this update would
      // otherwise have its image checked.
      if (s.kind == 0) break;
      EXPECT_EQ(s.image, 9000 + c.cells[i]) << "kind " << c.kind << " update " << i + 1;
    }
  }
}

using ActorsShotBulletDrawing = shot_drawing_test;

TEST_F(ActorsShotBulletDrawing, CopiesPerDrawing) {
  const struct {
    int32_t kind;
    int64_t draws;
  } cases[] = {{7, 11}, {44, 7}, {78, 5}, {101, 5}, {104, 5}, {26, 1}, {3, 1}, {21, 1}};
  for (const auto& c : cases) {
    shot s = fired(c.kind, 1.0, 1);
    s.update();
    EXPECT_EQ(draws_of(s), c.draws) << "kind " << c.kind;
  }
}

}  // namespace
