// Stage objects: the fall step against the tile map (slowing cells, edges),
// the touch test, and the built-in pickups' lifetime and effects.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "actors/deer.h"
#include "core/globals.h"
#include "core/object.h"
#include "core/stage.h"
#include "fixtures/test_stage.h"

namespace {

// The floor room with a slowing pool in column 5, rows 5 to 8 (y 250-449).
class ObjectsItems : public ::testing::Test {
 protected:
  // Each object test runs over this fixture's stage, so SetUp registers it as current_stage and
  // TearDown sets the pointer back to null. The player waits at (400, 420) with state 1, which is
  // where the item tests drop their pickups.
  void SetUp() override {
    for (int r = 5; r <= 8; ++r) stage.map.set_code(5, r, tilemap::slowing_code);
    current_stage = &stage;
    player.x = 400;
    player.y = 420;
    player.state = 1;
  }
  void TearDown() override { current_stage = nullptr; }

  // Builds a 20 by 20 active object and leaves every speed at its default, so each test sets only
  // what it needs.
  static OBJECT box(int x, int y) {
    OBJECT o;
    o.x = x;
    o.y = y;
    o.width = 20;
    o.height = 20;
    o.active = 1;
    return o;
  }

  test_stage stage;
  deer player;
};

// The loop records each step's fall until fall() returns nonzero on landing. The steps grow by one
// per call until they reach a cap of 11. From y 0 the first ten steps cover 55 and the rest are at
// most 11 each, until the object stops at y 430.
TEST_F(ObjectsItems, FreeFallSpeedsUpToElevenAndStopsOnTheFloor) {
  OBJECT o = box(100, 0);
  std::vector<int> steps;
  int last = o.y;
  while (o.fall() == 0) {
    steps.push_back(o.y - last);
    last = o.y;
  }
  const std::vector<int> first{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 11, 11};
  ASSERT_GE(steps.size(), first.size());
  EXPECT_EQ(std::vector<int>(steps.begin(), steps.begin() + 13), first);
  EXPECT_EQ(o.y, 430);  // bottom edge on the floor line
  EXPECT_EQ(o.vspeed, 0);
}

// Column 5 spans x 250 to 299, so a box at (260, 240) overlaps row 5 from y 250 on. While it
// overlaps, each fall moves it down 3 and leaves vspeed at -11.
TEST_F(ObjectsItems, SinkingThroughSlowingCellsCostsFour) {
  OBJECT o = box(260, 240);
  o.vspeed = -11;
  EXPECT_EQ(o.fall(), 0);
  EXPECT_EQ(o.y, 243);
  EXPECT_EQ(o.vspeed, -11);
  EXPECT_EQ(o.fall(), 0);
  EXPECT_EQ(o.y, 246);
}

TEST_F(ObjectsItems, MovesAgainstTilesAndEdges) {
  struct row {
    const char* name;
    int x, y, dx, dy;
    int blocked, end_x, end_y;
  };
  // Each row moves a fresh 20 by 20 box once and gives the expected return value and end point.
  // The edges clamp x to 0 and 620 (640 minus the width) and report 1. The top edge does not
  // clamp, so y can go negative. Sideways moves through slowing cells go half the distance, with 6
  // becoming 3, and rising moves are not slowed. A box that overlaps empty and slowing cells at
  // once does not move at all.
  const std::array<row, 8> rows{{
      {"open air", 100, 100, 5, -7, 0, 105, 93},
      {"rising above the top edge", 100, 2, 0, -10, 0, 100, -8},
      {"left edge", 2, 100, -5, 0, 1, 0, 100},
      {"right edge", 615, 100, 10, 0, 1, 620, 100},
      {"a blocked horizontal part skips the vertical", 2, 100, -5, 8, 1, 0, 100},
      {"straddling empty and slowing cells", 230, 240, 3, 0, 1, 230, 240},
      {"sideways through slowing cells costs two", 250, 300, 6, 0, 0, 253, 300},
      {"rising through slowing cells is not slowed", 260, 300, 0, -6, 0, 260, 294},
  }};
  for (const row& r : rows) {
    OBJECT o = box(r.x, r.y);
    EXPECT_EQ(o.move(r.dx, r.dy), r.blocked) << r.name;
    EXPECT_EQ(o.x, r.end_x) << r.name;
    EXPECT_EQ(o.y, r.end_y) << r.name;
  }
}

TEST_F(ObjectsItems, TouchIsInclusiveOnBothAxes) {
  OBJECT o = box(100, 100);
  UNIT unit;
  unit.width = 30;
  unit.height = 30;
  unit.y = 100;
  unit.x = 70;  // last column 99
  EXPECT_EQ(o.touches(unit), 0);
  // At x 71 the unit covers columns 71 to 100, so it shares column 100 with the object, and one
  // shared column is enough to count as a touch.
  unit.x = 71;
  EXPECT_EQ(o.touches(unit), 1);
  unit.x = 100;
  unit.y = 120;  // first row 120, the object's last is 119
  EXPECT_EQ(o.touches(unit), 0);
}

TEST_F(ObjectsItems, ItemFallsAndIsPickedUpOnce) {
  ITEM& item = stage.items[0];
  item.place(405, 300, 0, 30);
  EXPECT_EQ(item.width, 20);
  EXPECT_EQ(item.active, 1);
  int frames = 0;
  // A kind of -1 marks an empty message slot. The limit of 100 frames keeps the loop from running
  // forever if the item never reaches the player.
  while (stage.pickup_messages[0].kind == -1 && frames < 100) {
    stage.update(player);
    ++frames;
  }
  EXPECT_LT(frames, 100);
  EXPECT_EQ(player.money, 30);
  EXPECT_EQ(item.active, 0);
  EXPECT_EQ(stage.pickup_messages[0].kind, 0);
  EXPECT_EQ(stage.pickup_messages[0].amount, 30);
  // The item is inactive now, so another update must not fill the second slot.
  stage.update(player);
  EXPECT_EQ(stage.pickup_messages[1].kind, -1);  // one message only
}

// Item kind 3 lands in item_stock[2]. update() returns 1 on the frame the item is taken.
TEST_F(ObjectsItems, ItemKindsFillTheStock) {
  ITEM item;
  item.place(400, 420, 3, 1);
  EXPECT_EQ(item.update(player), 1);
  EXPECT_EQ(player.item_stock[2], 1);
  EXPECT_EQ(item.active, 0);
}

// At x 100 the item never reaches the player at x 400. Its age counts updates, and the 420th
// update ends its life while still returning 0.
TEST_F(ObjectsItems, UntouchedItemVanishesAfter420Updates) {
  ITEM item;
  item.place(100, 300, 0, 5);
  for (int i = 0; i < 419; ++i) EXPECT_EQ(item.update(player), 0);
  EXPECT_EQ(item.active, 1);
  EXPECT_EQ(item.update(player), 0);
  EXPECT_EQ(item.active, 0);
  EXPECT_EQ(item.age, 420);
}

}  // namespace
