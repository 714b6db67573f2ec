// The stage factory: every number of the roster, the fallback, the order of
// building and deleting.
#include <gtest/gtest.h>

#include <set>
#include <typeinfo>

#include "actors/deer.h"
#include "core/globals.h"
#include "core/stagemanager.h"
#include "stages/stage00.h"
#include "stages/stage00C.h"
#include "stages/stage_roster.h"

namespace {

// Cells are numbers 0 to 99 not ending in 9, which is 90 numbers, so 90 cells means each one is
// present. Rooms 100 to 151 are 52 numbers. The total of 143 is 90 + 52 + 1, which leaves room for
// exactly one number above 151.
TEST(StageFactory, TheRosterHoldsEveryStageNumberOnce) {
  std::set<int32_t> numbers;
  int32_t cells = 0;
  int32_t rooms = 0;
  for (const roster_entry& e : stage_roster()) {
    // insert returns false in second when the number is already in the set, which flags a
    // duplicate entry.
    EXPECT_TRUE(numbers.insert(e.number).second) << e.number;
    EXPECT_NE(e.make, nullptr) << e.class_name;
    if (e.number < 100) {
      EXPECT_NE(e.number % 10, 9);
      ++cells;
    } else if (e.number <= 151) {
      ++rooms;
    }
  }
  EXPECT_EQ(cells, 90);
  EXPECT_EQ(rooms, 52);
  EXPECT_EQ(numbers.size(), 143u);
  EXPECT_STREQ(find_stage(151)->class_name, "stage96F");
  EXPECT_STREQ(find_stage(100)->class_name, "stage03B");
  EXPECT_STREQ(find_stage(136)->class_name, "stage44C");
  EXPECT_STREQ(find_stage(36)->class_name, "stage36");
}

// Each number here lies outside the roster: 9 and 99 end in 9, 152 is past the rooms, and -1, 199
// and 201 are beyond both ends. Each builds stage00 and replaces current_stage with the new
// object.
TEST(StageFactory, NumbersOutsideTheRosterBuildTheFirstTown) {
  deer player;
  stagemanager manager(player);
  for (int32_t number : {9, 99, 152, -1, 199, 201}) {
    SCOPED_TRACE(number);
    STAGE* before = current_stage;
    STAGE* built = manager.create_stage(number);
    EXPECT_EQ(built, current_stage);
    EXPECT_NE(built, before);
    EXPECT_EQ(typeid(*built), typeid(stage00));
  }
  EXPECT_EQ(typeid(*manager.create_stage(200)), typeid(stage00C));
  EXPECT_EQ(typeid(*manager.create_stage(0)), typeid(stage00));
}

// Both the town and the opening hall must come back with a loaded map, one non-null enemy per
// counted slot and no clear yet.
TEST(StageFactory, BuiltStagesAreReadyForTheirFirstFrame) {
  deer player;
  stagemanager manager(player);
  for (int32_t number : {0, 200}) {
    SCOPED_TRACE(number);
    const STAGE& s = *manager.create_stage(number);
    EXPECT_GT(s.map.width, 0);
    EXPECT_EQ(static_cast<int32_t>(s.enemy_slots.size()), s.enemy_slot_count);
    for (const ENEMY* e : s.enemy_slots) EXPECT_NE(e, nullptr);
    EXPECT_EQ(s.clear_state, 0);
    EXPECT_EQ(s.modal_ran(), 1);  // no frame is skipped right after a build
  }
}

}  // namespace
