// The unit base: shot slots, the ellipse touch test, healing and the frame
// of a unit that is not an enemy.
#include <gtest/gtest.h>

#include <vector>

#include "actors/unit.h"
#include "core/globals.h"
#include "core/image_catalogue.h"
#include "core/stage.h"

namespace {

TEST(ActorsUnit, FireShotTakesTheFirstFreeSlot) {
  UNIT none;
  // A unit with no slots reports -1 instead of a slot index.
  EXPECT_EQ(none.fire_shot(5, 0, 0, 0.0, 1), -1);

  UNIT u;
  u.set_shot_slots(3);
  u.shots[1].kind = 7;
  // The arguments run power, x, y, angle and kind, as the checks below show.
  EXPECT_EQ(u.fire_shot(5, 10, 20, 1.5, 3), 0);
  // Slot 1 is busy because its kind is not 0, so this shot goes to slot 2.
  EXPECT_EQ(u.fire_shot_mode(6, 11, 21, 0.5, 4, 2), 2);
  EXPECT_EQ(u.fire_shot(7, 0, 0, 0.0, 3), -1) << "all three slots busy";

  const shot& first = u.shots[0];
  EXPECT_EQ(first.power, 5);
  EXPECT_EQ(first.x, 10.0);
  EXPECT_EQ(first.y, 20.0);
  EXPECT_EQ(first.angle, 1.5);
  EXPECT_EQ(first.kind, 3);
  EXPECT_EQ(first.age, 0);
  EXPECT_EQ(first.blink, 30) << "a fired shot starts from the free state";
  EXPECT_EQ(first.active, 0.0);
  EXPECT_EQ(u.shots[2].mode, 2);
  EXPECT_EQ(u.shots[1].kind, 7) << "a busy slot is left alone";
}

TEST(ActorsUnit, ResizingShotSlotsKeepsLowerRecords) {
  UNIT u;
  u.set_shot_slots(2);
  u.shots[1].kind = 12;
  u.shots[1].age = 5;
  // Growing keeps slot 1's record and gives the new slots the free state, kind 0 and blink 30.
  // Shrinking to 1 drops the rest, and shot_at then returns nullptr outside 0 to size-1.
  u.set_shot_slots(4);
  ASSERT_EQ(u.shots.size(), 4u);
  EXPECT_EQ(u.shot_slots, 4);
  EXPECT_EQ(u.shots[1].kind, 12);
  EXPECT_EQ(u.shots[1].age, 5);
  EXPECT_EQ(u.shots[3].kind, 0);
  EXPECT_EQ(u.shots[3].blink, 30);
  u.set_shot_slots(1);
  EXPECT_EQ(u.shots.size(), 1u);
  EXPECT_EQ(u.shot_at(-1), nullptr);
  EXPECT_EQ(u.shot_at(1), nullptr);
  EXPECT_EQ(u.shot_at(0), &u.shots[0]);
}

TEST(ActorsUnit, EllipseTouchTest) {
  const struct {
    int32_t dx, dy, touches;
  } cases[] = {
      {29, 0, 1}, {30, 0, 0}, {0, 29, 1}, {0, 30, 0}, {20, 20, 1}, {22, 22, 0},
  };
  // Both units are 30 square, with a at the origin. On the axes they touch only when under 30
  // apart. The diagonals fit a circle of 30: 20*20+20*20 is 800, under 900, while 22*22+22*22 is
  // 968, over it.
  for (const auto& c : cases) {
    UNIT a;
    a.width = a.height = 30;
    UNIT b = a;
    b.x = c.dx;
    b.y = c.dy;
    EXPECT_EQ(a.overlaps(b), c.touches) << c.dx << "," << c.dy;
    EXPECT_EQ(b.overlaps(a), c.touches) << c.dx << "," << c.dy;
  }
}

TEST(ActorsUnit, HealStopsAtTheMaximum) {
  UNIT u;
  u.max_hp = 120;
  u.hp = 120;
  u.heal(30);
  EXPECT_EQ(u.hp, 120);
  u.hp = 100;
  u.heal(15);
  EXPECT_EQ(u.hp, 115);
}

// Counts its own updates.
class counting_unit : public UNIT {
 public:
  // Counts calls so the test can see whether advance_frame reached update.
  void update() override { ++updates; }
  int updates = 0;
};

TEST(ActorsUnit, AdvanceFrameSkipsGravityAndUpdateOnlyWhileStunnedAndAlive) {
  STAGE stage;
  stage.map.load(500, 500, std::vector<int32_t>(200, 0));
  STAGE* previous = current_stage;
  current_stage = &stage;

  const struct {
    int32_t hp, stun, moves;
  } cases[] = {{10, 0, 1}, {10, 1, 1}, {10, 5, 0}, {0, 5, 1}};
  // Blink and stun each drop by 1 every frame. A stun of 0 or 1 lets gravity and update run, a
  // stun of 5 blocks both, and hp 0 runs them even while stunned.
  for (const auto& c : cases) {
    counting_unit u;
    u.width = u.height = 30;
    u.y = 100;
    u.hp = c.hp;
    u.stun = c.stun;
    u.blink = 3;
    u.advance_frame();
    EXPECT_EQ(u.blink, 2);
    EXPECT_EQ(u.stun, c.stun > 0 ? c.stun - 1 : 0);
    EXPECT_EQ(u.updates, c.moves) << "hp " << c.hp << " stun " << c.stun;
    // Gravity moves an unblocked unit down by 1, from y 100 to 101.
    EXPECT_EQ(u.y, c.moves == 1 ? 101 : 100) << "hp " << c.hp << " stun " << c.stun;
  }
  current_stage = previous;
}

TEST(ActorsUnit, NewUnitFacesRightWithNoShots) {
  UNIT u;
  EXPECT_EQ(u.facing, 1);
  EXPECT_EQ(u.x, 0);
  EXPECT_EQ(u.alive, 0);
  EXPECT_EQ(u.shot_slots, 0);
  EXPECT_TRUE(u.shots.empty());
}

}  // namespace
