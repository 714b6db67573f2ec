// The enemy base: defaults, what a spawn's reset clears, the contact box,
// the frame step and riding on platforms.
#include <gtest/gtest.h>

#include <vector>

#include "actors/deer.h"
#include "actors/enemy.h"
#include "core/globals.h"
#include "core/stage.h"
#include "fixtures/test_enemy.h"

namespace {

// SetUp loads a 500x500 stage with a single wall and makes it current_stage, and TearDown restores
// the previous pointer. Enemy code that asks the stage about walls therefore sees this map, and a
// deer is kept ready to pass to tick. The tests check ENEMY defaults and the bounds of the
// affinity accessors, and what reset zeroes or refills. They also cover the contact box that
// occupies shot slot 0, the order of work within one tick for stunned, beaten and flying enemies,
// the edge rules of carry_rider, and set_hp_and_power.
class ActorsEnemy : public ::testing::Test {
 protected:
  void SetUp() override {
    // 500x500, open but for a wall in column 8 (x 400-449).
    std::vector<int32_t> table(10 * 20, 0);
    // Index 8 * 20 + row for rows 0 to 9 sets the cells the comment above calls column 8, and
    // every other cell stays 0.
    for (int row = 0; row < 10; ++row) table[8 * 20 + row] = 1;
    stage.map.load(500, 500, table);
    previous = current_stage;
    current_stage = &stage;
  }
  void TearDown() override { current_stage = previous; }

  STAGE stage;
  STAGE* previous = nullptr;
  deer player;
};

TEST_F(ActorsEnemy, NewEnemyHasNormalAffinitiesAndNoFlags) {
  ENEMY e;
  for (int32_t element = 0; element < ENEMY::affinity_count; ++element) {
    EXPECT_EQ(e.affinity[element], ENEMY::normal) << "element " << element;
  }
  // Elements -1 and 20 fall outside the table and read as normal. The write at 20 below must not
  // change any entry.
  EXPECT_EQ(e.get_affinity(-1), ENEMY::normal);
  EXPECT_EQ(e.get_affinity(20), ENEMY::normal);
  e.set_affinity(20, ENEMY::immune);  // ignored
  e.set_affinity(3, ENEMY::weak);
  EXPECT_EQ(e.get_affinity(3), ENEMY::weak);
  EXPECT_EQ(e.flying, 0);
  EXPECT_EQ(e.rideable, 0);
  EXPECT_EQ(e.has_contact_shot, 0);
  EXPECT_EQ(e.carry_dx, 0);
  EXPECT_EQ(e.carry_dy, 0);
  EXPECT_EQ(e.trail_count, 0);
}

TEST_F(ActorsEnemy, ResetClearsWhatASpawnMustNotInherit) {
  test_enemy e;
  e.x = 40;
  e.y = 50;
  e.facing = 1;
  // Every field that reset clears is set to a nonzero 7 first, so a missed reset shows up as 7.
  e.anim_counter = e.state = e.state_timer = e.vspeed = 7;
  e.blink = e.stun = e.scratch = 7;
  e.set_params(60, 150);
  e.hp = 3;
  // A fired shot occupies slot 0, so the test can check that reset empties it.
  e.fire_shot(10, 0, 0, 0.0, 1);
  e.reset();
  EXPECT_EQ(e.x, 0);
  EXPECT_EQ(e.y, 0);
  EXPECT_EQ(e.facing, 0);
  for (const int32_t value : {e.anim_counter, e.state, e.state_timer, e.vspeed,
                              e.blink, e.stun, e.scratch, e.param_a, e.param_b}) {
    EXPECT_EQ(value, 0);
  }
  EXPECT_EQ(e.hp, 100);
  EXPECT_EQ(e.shots[0].kind, 0);
}

TEST_F(ActorsEnemy, ContactBoxHoldsSlotZeroFromTheSpawnOn) {
  test_contact_enemy e;
  e.reset();
  const shot& box = e.shots[0];
  EXPECT_EQ(box.kind, shot::contact_kind);
  EXPECT_EQ(box.width, 30.0);
  EXPECT_EQ(box.height, 30.0);
  EXPECT_EQ(box.active, 1.0);
  EXPECT_EQ(box.power, 10);
  EXPECT_EQ(box.blink, 60);
  EXPECT_EQ(box.stun, 0);
  EXPECT_EQ(box.element, 3);
  // Slot 0 is held by the box, so the next free slot fire_shot returns is 1.
  EXPECT_EQ(e.fire_shot(10, 0, 0, 0.0, 3), 1);

  // The box follows the body, but keeps the power it was armed with.
  e.set_hp_and_power(250, 40);
  e.x = 120;
  e.y = 200;
  // Flying keeps gravity out of the tick, so y stays exactly 200 and can be compared with the box.
  e.flying = 1;
  e.tick(player);
  EXPECT_EQ(e.shots[0].x, 120.0);
  EXPECT_EQ(e.shots[0].y, 200.0);
  EXPECT_EQ(e.shots[0].power, 10);
  EXPECT_EQ(e.hp, 250);
  EXPECT_EQ(e.max_hp, 250);
  EXPECT_EQ(e.power, 40);

  // Re-armed later by a boss: new power and blink, element kept.
  e.arm_contact_shot(80, 30);
  EXPECT_EQ(e.shots[0].power, 80);
  EXPECT_EQ(e.shots[0].blink, 30);
  EXPECT_EQ(e.shots[0].element, 3);

  // Once beaten the base no longer moves or re-arms the box.
  e.shots[0].active = 0;
  e.hp = 0;
  e.x = 300;
  e.tick(player);
  EXPECT_EQ(e.shots[0].active, 0.0);
  EXPECT_EQ(e.shots[0].x, 120.0);
}

TEST_F(ActorsEnemy, TickThinksAndFallsOnlyWhenNotStunnedOrBeaten) {
  const struct {
    // An anim_counter of 1 marks that the test enemy thought this tick. For a walker, one gravity
    // step takes y from 100 to 101 and leaves vspeed at -1.
    int32_t hp, stun, flying, thinks, end_y, end_vspeed;
  } cases[] = {
      {100, 0, 0, 1, 101, -1},  // thinks, then one gravity step
      {100, 3, 0, 0, 100, 0},   // stunned with hit points: stands still
      {0, 3, 0, 1, 101, -1},    // beaten: thinks even while stunned
      {100, 0, 1, 1, 100, 0},   // flying: the base never touches vspeed
  };
  for (const auto& c : cases) {
    test_enemy e;
    e.y = 100;
    e.hp = c.hp;
    e.stun = c.stun;
    e.blink = 2;
    e.flying = c.flying;
    e.record(1, 1, 5, 0, 0, 0, 1);
    ASSERT_EQ(e.trail_count, 1);
    e.tick(player);
    EXPECT_EQ(e.trail_count, 0) << "the trail is cleared every frame";
    EXPECT_EQ(e.blink, 1);
    EXPECT_EQ(e.stun, c.stun > 0 ? c.stun - 1 : 0);
    EXPECT_EQ(e.anim_counter, c.thinks) << "hp " << c.hp << " stun " << c.stun;
    EXPECT_EQ(e.y, c.end_y) << "hp " << c.hp << " stun " << c.stun;
    EXPECT_EQ(e.vspeed, c.end_vspeed) << "hp " << c.hp << " stun " << c.stun;
  }
}

TEST_F(ActorsEnemy, PlatformCarriesOnlyRidersOnItsOldTopEdge) {
  // The board moved 5 right this frame: it stood at x 200-249, top 300.
  test_platform board;
  board.x = 205;
  board.y = 300;
  board.carry_dx = 5;
  board.carry_dy = 0;
  // With a 30-wide rider, x 171 covers 171 to 200 and so overlaps the board's old pixel 200, while
  // x 170 stops at 199. Likewise x 249 still overlaps pixel 249 and x 250 does not. The rider's y
  // of 270 plus 30 reaches the top at 300 exactly, while 269 is a pixel above it.
  const struct {
    const char* what;
    int32_t x, y, grounded, alive;
    int32_t carried, end_x;
  } cases[] = {
      {"standing in the middle", 210, 270, 1, 1, 1, 215},
      {"last pixel over the old right edge", 249, 270, 1, 1, 1, 254},
      {"one pixel off the old right edge", 250, 270, 1, 1, 0, 250},
      {"last pixel over the old left edge", 171, 270, 1, 1, 1, 176},
      {"one pixel off the old left edge", 170, 270, 1, 1, 0, 170},
      {"a pixel above the board", 210, 269, 1, 1, 0, 210},
      {"not grounded", 210, 270, 0, 1, 0, 210},
      {"not alive", 210, 270, 1, 0, 0, 210},
  };
  for (const auto& c : cases) {
    UNIT rider;
    rider.width = rider.height = 30;
    rider.x = c.x;
    rider.y = c.y;
    rider.grounded = c.grounded;
    rider.alive = c.alive;
    EXPECT_EQ(board.carry_rider(rider), c.carried) << c.what;
    EXPECT_EQ(rider.x, c.end_x) << c.what;
  }
}

TEST_F(ActorsEnemy, PlatformLeavesItsRiderAtAWall) {
  test_platform board;
  board.x = 380;
  board.y = 300;
  board.carry_dx = 10;
  UNIT rider;
  rider.width = rider.height = 30;
  rider.x = 365;  // right edge at 395, the wall starts at 400
  rider.y = 270;
  rider.grounded = 1;
  rider.alive = 1;
  // The board moved 10, but the rider goes only from 365 to 370, bringing its right edge to 400
  // where the wall starts, and still counts as carried.
  EXPECT_EQ(board.carry_rider(rider), 1);
  EXPECT_EQ(rider.x, 370);
}

TEST_F(ActorsEnemy, SetHpAndPowerRefillsADamagedEnemy) {
  test_enemy e;
  e.hp = 12;
  // Both hp and max_hp take the new 3000, whatever damage the enemy had taken.
  e.set_hp_and_power(3000, 30);
  EXPECT_EQ(e.hp, 3000);
  EXPECT_EQ(e.max_hp, 3000);
  EXPECT_EQ(e.power, 30);
}

}  // namespace
