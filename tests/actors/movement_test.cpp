// Units moving through the tile map: slowing code 5, blocking tiles, the
// map's edges, platforms, and the gravity step with its jump heights.
#include <gtest/gtest.h>

#include <vector>

#include "actors/unit.h"
#include "core/globals.h"
#include "core/stage.h"
#include "fixtures/test_enemy.h"

namespace {

// A 500x500 map: a wall in column 8 (x 400-449), a block of code 5 over
// x 200-299, y 250-349, a floor tile under x 0-99 at y 450, a ceiling tile
// over x 300-349 at y 0-49. Everything else is open down to the map's
// bottom edge.
class ActorsMovement : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<int32_t> table(10 * 20, 0);
    auto put = [&](int column, int row, int code) { table[column * 20 + row] = code; };
    for (int row = 0; row < 10; ++row) put(8, row, 1);
    for (int column = 4; column <= 5; ++column) {
      put(column, 5, 5);
      put(column, 6, 5);
    }
    put(0, 9, 1);
    put(1, 9, 1);
    put(6, 0, 1);
    stage.map.load(500, 500, table);
    previous = current_stage;
    current_stage = &stage;
  }
  void TearDown() override { current_stage = previous; }

  static UNIT body(int32_t x, int32_t y) {
    UNIT u;
    u.width = 30;
    u.height = 30;
    u.x = x;
    u.y = y;
    return u;
  }

  STAGE stage;
  STAGE* previous = nullptr;
};

struct move_case {
  const char* what;
  int32_t x, y, dx, dy;
  int32_t result, end_x, end_y;
};

TEST_F(ActorsMovement, MovesAgainstTilesAndEdges) {
  const move_case cases[] = {
      {"open ground, right 8", 100, 100, 8, 0, 0, 108, 100},
      {"left edge of the map", 0, 100, -5, 0, 1, 0, 100},
      {"right edge of the map", 470, 100, 5, 0, 1, 470, 100},
      {"into the wall stops at its face", 360, 100, 20, 0, 1, 370, 100},
      {"a wall stops the vertical part too", 360, 100, 20, 10, 1, 370, 100},
      {"inside code 5, right 8 covers 4", 220, 280, 8, 0, 0, 224, 280},
      {"inside code 5, left 8 covers 4", 250, 280, -8, 0, 0, 246, 280},
      {"into code 5 from open ground", 165, 280, 8, 0, 0, 172, 280},
      {"falling 11 through code 5 covers 3", 220, 260, 0, 11, 0, 220, 263},
      {"rising 11 through code 5 covers 11", 220, 260, 0, -11, 0, 220, 249},
      {"the map's bottom edge is solid", 300, 470, 0, 5, 1, 300, 470},
      {"landing on a floor tile", 20, 410, 0, 20, 1, 20, 420},
      {"a ceiling tile stops a rise", 310, 60, 0, -20, 1, 310, 50},
      {"the top edge lets a unit rise above the map", 100, 5, 0, -10, 0, 100, -5},
  };
  for (const move_case& c : cases) {
    UNIT u = body(c.x, c.y);
    EXPECT_EQ(u.move(c.dx, c.dy), c.result) << c.what;
    EXPECT_EQ(u.x, c.end_x) << c.what;
    EXPECT_EQ(u.y, c.end_y) << c.what;
  }
}

TEST_F(ActorsMovement, TallEdgeIsProbedEveryTenPixelsAndAtItsLastRow) {
  // A single code-1 cell at x 150-199, y 50-99: a 30-tall body whose rows
  // y .. y + 29 reach it only with its last row must still be stopped.
  stage.map.set_code(3, 1, 1);
  UNIT u = body(100, 21);  // last row 50
  EXPECT_EQ(u.move(40, 0), 1);
  EXPECT_EQ(u.x, 120);
  UNIT clear = body(100, 20);  // last row 49
  EXPECT_EQ(clear.move(40, 0), 0);
  EXPECT_EQ(clear.x, 140);
}

TEST_F(ActorsMovement, PlatformsStopFallsUnlessTheMoveIgnoresThem) {
  test_platform board;
  board.x = 100;
  board.y = 300;
  board.alive = 1;
  stage.set_enemy_slots(1);
  stage.enemy_slots[0] = &board;

  UNIT lands = body(110, 250);
  EXPECT_EQ(lands.move(0, 30), 1);
  EXPECT_EQ(lands.y + lands.height, 300);

  UNIT passes = body(110, 250);
  EXPECT_EQ(passes.move_optional_platforms(0, 30, false), 0);
  EXPECT_EQ(passes.y, 280);
}

TEST_F(ActorsMovement, JumpHeightsFollowTheLossOfOnePerFrame) {
  // vspeed v rises (v - 1) + (v - 2) + ... + 1 pixels, then lands again.
  const struct {
    int32_t vspeed, rise;
  } jumps[] = {{13, 78}, {17, 136}, {19, 171}, {27, 351}};
  for (const auto& jump : jumps) {
    UNIT u = body(150, 470);  // standing on the bottom edge
    u.apply_gravity();
    ASSERT_EQ(u.state, 1);
    u.vspeed = jump.vspeed;
    int32_t highest = u.y;
    int frames = 0;
    do {
      u.apply_gravity();
      if (u.y < highest) highest = u.y;
    } while (!(u.grounded == 1 && u.state == 1) && ++frames < 500);
    EXPECT_EQ(470 - highest, jump.rise) << "vspeed " << jump.vspeed;
    EXPECT_EQ(u.y, 470);
    EXPECT_EQ(u.vspeed, 0);
  }
}

TEST_F(ActorsMovement, GravityOwnsOnlyTheAirborneAndLandedStates) {
  const struct {
    const char* what;
    int32_t y, state, vspeed;
    int32_t end_state, end_vspeed, end_grounded;
  } cases[] = {
      {"standing repeats vspeed 0, -1, stopped", 470, 1, 0, 1, 0, 1},
      {"airborne lands as state 1", 465, 0, -10, 1, 0, 1},
      {"state 6 that lands stays 6", 465, 6, -10, 6, 0, 1},
      {"state 1 off a ledge becomes 0", 100, 1, 0, 0, -1, 0},
      {"state 6 in the air stays 6", 100, 6, 0, 6, -1, 0},
      {"the fall is never faster than 11", 100, 0, -11, 0, -11, 0},
  };
  for (const auto& c : cases) {
    UNIT u = body(150, c.y);
    u.state = c.state;
    u.vspeed = c.vspeed;
    u.apply_gravity();
    EXPECT_EQ(u.state, c.end_state) << c.what;
    EXPECT_EQ(u.vspeed, c.end_vspeed) << c.what;
    EXPECT_EQ(u.grounded, c.end_grounded) << c.what;
  }
}

TEST_F(ActorsMovement, CeilingStopsARiseAndTheUnitFallsFromIt) {
  UNIT u = body(310, 60);
  u.vspeed = 20;
  EXPECT_EQ(u.apply_gravity(), 1);
  EXPECT_EQ(u.y, 50);
  EXPECT_EQ(u.vspeed, 0);
  EXPECT_EQ(u.grounded, 0);
  u.apply_gravity();
  EXPECT_EQ(u.y, 51);
}

}  // namespace
