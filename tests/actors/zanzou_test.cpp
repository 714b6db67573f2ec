// The afterimage trail's record rule.
#include <gtest/gtest.h>

#include "actors/zanzou.h"

namespace {

TEST(ActorsTrail, RecordsAPoseEveryIntervalAndCountsUpToTheMaximum) {
  Czanzou trail;
  const struct {
    int32_t counter, count, newest_x;
  } frames[] = {
      {0, 0, 0},  // a pose is taken but nothing shows yet
      {1, 0, 0}, {3, 1, 3}, {6, 2, 6}, {7, 2, 6}, {9, 3, 9},
  };
  for (const auto& f : frames) {
    // Interval 3 and maximum 5, with x equal to the counter, y 100 plus it and image 40 plus it.
    // Poses come at counters 0, 3, 6 and 9, and the count stays one behind the number of poses
    // taken.
    trail.record(3, f.counter, 5, f.counter, 100 + f.counter, 40 + f.counter, 1);
    EXPECT_EQ(trail.trail_count, f.count) << "counter " << f.counter;
    EXPECT_EQ(trail.trail_x[0], f.newest_x) << "counter " << f.counter;
  }
  // Newest first: the poses of counters 9, 6, 3, 0.
  EXPECT_EQ(trail.trail_x[1], 6);
  EXPECT_EQ(trail.trail_x[2], 3);
  EXPECT_EQ(trail.trail_x[3], 0);
  EXPECT_EQ(trail.trail_y[1], 106);
  EXPECT_EQ(trail.trail_image[1], 46);
}

TEST(ActorsTrail, CountStaysAtTheMaximumAndClearingKeepsThePoses) {
  Czanzou trail;
  for (int32_t counter = 0; counter <= 60; ++counter) {
    trail.record(4, counter, 5, counter, 0, 0, counter % 2);
  }
  EXPECT_EQ(trail.trail_count, 5);
  EXPECT_EQ(trail.trail_x[0], 60);
  // Interval 4 over counters 0 to 60 gives 16 poses; slot 4 holds 44, four intervals back from 60,
  // and slot 9 holds 24.
  EXPECT_EQ(trail.trail_x[4], 44);
  EXPECT_EQ(trail.trail_x[9], 24) << "ten poses are kept";

  trail.clear();
  EXPECT_EQ(trail.trail_count, 0);
  // clear only zeroes the count; the next record brings it back to the maximum of 5, even without
  // a new pose.
  trail.record(4, 61, 5, 61, 0, 0, 1);  // no pose this frame
  EXPECT_EQ(trail.trail_count, 5);
  EXPECT_EQ(trail.trail_x[0], 60) << "the older poses are still there";
}

}  // namespace
