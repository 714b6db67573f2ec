// The father, the arena flyers backf and death, and the ground giants alt2
// and upeperobo, fought in a walled 640x480 room with the player placed:
// their choices at the band edges (the kit's random source primed to give
// the value a row needs), the half-strength forms, the shots of the key
// states (kind, frame, point, angle, mode), the contact that only the
// father's blade switches on, their drawing, and each one's dying and kill.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "actors/angles.h"
#include "enemies/alt2.h"
#include "enemies/backf.h"
#include "enemies/death.h"
#include "enemies/father.h"
#include "fixtures/boss_bench.h"
#include "fixtures/enemy_maker.h"
#include "enemies/upeperobo.h"
#include "platform/headless.h"

namespace {

using angles::half_pi;
using angles::pi;
using angles::two_pi;

// Each group is indexed by cell number in the image checks below, so a boss's image is compared
// with the cell its frame count should select.
constexpr image_group father_cells = images("Image\\father.png");
constexpr image_group backf_cells = images("Image\\backf.png");
constexpr image_group death_cells = images("Image\\death.png");
constexpr image_group alt2_cells = images("Image\\alt2.png");
constexpr image_group upeperobo_cells = images("Image\\upeperobo.png");

constexpr int32_t floor_y = test_stage::floor_y;  // 450
// Top rows at which bodies 100, 200 and 300 px tall rest on the floor: 350, 250 and 150. Those
// heights match the constant table's rows for the father, for death and alt2, and for upeperobo.
constexpr int32_t stand100 = floor_y - 100;
constexpr int32_t stand200 = floor_y - 200;
constexpr int32_t stand300 = floor_y - 300;

// The empty subclass gives the tests a name. The bench supplies the walled room, the player, the
// primed random source and the place, step and run helpers.
class LateBosses : public boss_bench {};

// Angles come from sums and products of pi, so a tolerance is used instead of exact equality. The
// label names which angle in a group failed.
void expect_angle(double got, double want, const char* what) {
  EXPECT_NEAR(got, want, 1e-9) << what;
}

TEST_F(LateBosses, ConstantTable) {
  // One row per boss, built by its maker. The first number is the starting hit points, whose
  // halves (500, 2500) are the thresholds the later rows test. The fourth is the touch damage: 60
  // for the father, and 45 for death, matching the 1000 to 955 loss in its touch test.
  const built_constants cases[] = {
      {"father", make<father>, 1000, 100, 100, 60, 400, 1, 0, 60, {}},
      {"backf", make<backf>, 3000, 600, 300, 45, 500, 0, 1, 0, {{3, 2}, {4, 0}}},
      {"death", make<death>, 5000, 200, 200, 45, 200, 0, 1, 45, {{7, 0}, {8, 2}}},
      {"alt2", make<alt2>, 1500, 200, 200, 45, 200, 0, 0, 45, {{1, 0}}},
      {"upeperobo", make<upeperobo>, 800, 225, 300, 60, 200, 0, 0, 60, {{1, 3}, {2, 3}}},
  };
  // Each row is checked on its own, so one wrong constant names its boss in the failure.
  for (const built_constants& c : cases) expect_built_constants(c);
}

// ---- the father ----

TEST_F(LateBosses, FatherWalksTowardsThePlayerThenChooses) {
  // He starts walking at x 300 with a 100-px body. The player at x 100 has its centre at 115,
  // which decides his facing on the first step.
  father f;
  // The player's centre (115) left of his (350): he faces left.
  place_in_state(f, 1, 300, stand100, 1, 100, floor_y - 30);
  // A draw of 1 keeps the walk going. The jump test primes the same draw with 0 and gets the back
  // jump instead.
  prime({{1, 1}});
  for (int32_t n = 1; n <= 29; ++n) {
    step(f);
    // The walk alternates cells 0 and 1 every three frames. Frames 1 and 2 show cell 0, and frames
    // 3 to 5 show cell 1.
    ASSERT_EQ(f.image, father_cells[(n / 3) % 2]) << "walking frame " << n;
  }
  EXPECT_EQ(f.facing, 0);
  // Five pixels a frame to the left for 29 frames: 300 - 145 = 155.
  EXPECT_EQ(f.x, 300 - 5 * 29);
  EXPECT_EQ(f.state, 1);
  // The 30th frame draws from 0..1100. 150 falls in the 101..300 band, which gives state 2 with
  // the count reset, and the choosing frame does not walk, so x stays at 155.
  prime({{1100, 150}});
  step(f);
  EXPECT_EQ(f.state, 2);
  EXPECT_EQ(f.state_timer, 0);
  EXPECT_EQ(f.x, 155);

  // A wall ends the walk at once, turned about; a choice of 100 or less
  // walks again, facing the player anew.
  place_in_state(f, 1, 3, stand100, 1, 0, floor_y - 30);
  prime({{1, 1}});
  step(f);
  EXPECT_EQ(f.x, 0);
  EXPECT_EQ(f.facing, 1);
  EXPECT_EQ(f.state_timer, 30);
  // 100 is the top of the walk band, so the choice walks again. The following draw of 1 keeps the
  // renewed walk from becoming a jump.
  prime({{1100, 100}, {1, 1}});
  step(f);
  EXPECT_EQ(f.state, 1);
  EXPECT_EQ(f.state_timer, 0);
  // The player moves to his right, so the fresh walk faces 1 and steps from 0 to 5.
  player.x = 500;
  step(f);
  EXPECT_EQ(f.facing, 1);
  EXPECT_EQ(f.x, 5);
}

TEST_F(LateBosses, FatherJumpsBackThenStandsUntilTheChoice) {
  father f;
  // The player at x 0 is left of his centre, so he jumps away to the right.
  place_in_state(f, 1, 100, stand100, 1, 0, floor_y - 30);
  // A draw of 0 at the start of the walk sends him into state 0 with an upward speed of 14,
  // applied in the same frame.
  prime({{1, 0}});
  step(f);
  EXPECT_EQ(f.state, 0);
  EXPECT_EQ(f.vspeed, 14);
  EXPECT_EQ(f.y, stand100 - 14);
  // In the air he backs away from where he faces, 9 px a frame.
  int airborne = 0;
  // The 100-frame bound stops a jump that never lands from looping for ever.
  while (f.state == 0 && airborne < 100) {
    const int32_t x0 = f.x;
    step(f);
    ASSERT_EQ(f.x - x0, 9);
    ASSERT_EQ(f.image, father_cells[0]);
    ++airborne;
  }
  EXPECT_GT(airborne, 10);
  EXPECT_EQ(f.state, 1);
  EXPECT_EQ(f.state_timer, 1) << "landing goes on counting, no second draw";
  const int32_t landed_x = f.x;
  // Landing leaves the count at 1, so 28 more standing frames bring it to 29. The step after that
  // is the count-30 choice.
  run(f, 28);
  EXPECT_EQ(f.x, landed_x);
  EXPECT_EQ(f.state, 1);
  // 1100 is the top of the 901..1100 band, which gives state 7.
  prime({{1100, 1100}});
  step(f);
  EXPECT_EQ(f.state, 7);
}

TEST_F(LateBosses, FatherChoiceBands) {
  const struct {
    int r;
    int32_t state;
  } cases[] = {{0, 1},   {100, 1}, {101, 2}, {300, 2}, {301, 3},  {500, 3},   {501, 4},
               {600, 4}, {601, 5}, {700, 5}, {701, 6}, {900, 6},  {901, 7},   {1100, 7}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "r " << c.r);
    father f;
    place_in_state(f, 1, 300, stand100, 0, 100, floor_y - 30);
    // A count of 29 makes the next step the choosing frame. param_a is set the same way in the
    // touch test.
    f.state_timer = 29;
    f.param_a = 1;
    prime({{1100, c.r}});
    step(f);
    EXPECT_EQ(f.state, c.state);
    EXPECT_EQ(f.state_timer, 0);
  }
}

TEST_F(LateBosses, FatherDashTurnsAtTheWallThenCuts) {
  const struct {
    int32_t hp;
    int rings;
  } cases[] = {{1000, 0}, {501, 0}, {500, 11}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "hp " << c.hp);
    father f;
    // The player at x 500 is to his right, so the dash runs at the right wall, which stands at 540
    // for his 100-px body.
    place_in_state(f, 2, 300, stand100, 0, 500, floor_y - 30);
    f.hp = c.hp;
    // 30 px a frame to the right wall: eight frames to x 540, the ninth is
    // blocked, and the count jumps so that the tenth turns.
    std::vector<frame_record> dash = run(f, 7);
    // The trail shows the dash while the body shows the wind-up.
    EXPECT_EQ(f.trail_count, 2);
    EXPECT_EQ(f.trail_image[0], father_cells[2]);
    EXPECT_EQ(f.image, father_cells[4]);
    for (const frame_record& r : run(f, 2)) dash.push_back(r);
    // Eight 30-px steps take him from 300 to 540, and the ninth is blocked there. That blocked
    // frame turns him to face 1 and sets the count to 100.
    EXPECT_EQ(f.x, 540);
    EXPECT_EQ(f.facing, 1);
    EXPECT_EQ(f.state_timer, 100);
    EXPECT_EQ(f.image, father_cells[4]) << "the wind-up over the dash";
    // The sound plays only on the turning frame.
    EXPECT_EQ(count_log("play Sound\\e_fathersoad.wav"), 0);
    run(f, 1);
    EXPECT_EQ(f.facing, 0);
    EXPECT_EQ(count_log("play Sound\\e_fathersoad.wav"), 1);
    // The nine dash frames carry no live blade, so the dash itself never cuts.
    for (const frame_record& r : dash) EXPECT_EQ(r.blade, 0.0) << "count " << r.count;
    // This stops with the count at 130, so the next step is the first frame of the cut.
    run_to_count(f, 130);
    EXPECT_EQ(f.x, 540);
    // The cut: 14 px a frame, the blade on, from count 130 to 189.
    const frame_record first_cut = step(f);
    EXPECT_EQ(first_cut.dx, -14);
    EXPECT_EQ(first_cut.blade, 1.0);
    EXPECT_EQ(f.image, father_cells[3]);
    // The blade shot follows the body, which is 540 - 14 = 526 after the first cut step.
    EXPECT_EQ(f.shots[0].x, 526.0);
    const std::vector<frame_record> rest = run_state(f);
    // Sixty records for counts 131 through 190. The blade stays on through 189 and goes off on the
    // last one.
    ASSERT_EQ(rest.size(), 60u);
    for (const frame_record& r : rest) {
      EXPECT_EQ(r.blade, r.count <= 189 ? 1.0 : 0.0) << "count " << r.count;
    }
    EXPECT_EQ(rest.back().count, 190);
    EXPECT_EQ(f.state, 1) << "state 0, landed at once";
    EXPECT_EQ(f.state_timer, 0);
    // Only kind 80 is counted here. Its size is 0 for the two rows above half strength and 11 at
    // 500.
    const std::vector<fired_shot> ring = fired_of(80);
    ASSERT_EQ(static_cast<int>(ring.size()), c.rings);
    if (c.rings == 0) continue;
    // From his hand at (50, 375), the first pellet at the player's centre.
    const double aim = std::atan2(435.0 - 375.0, 515.0 - 50.0);
    for (int i = 0; i < 11; ++i) {
      // Every pellet of the ring leaves in the frame just stepped. Each is 5 px up and left of the
      // hand, and each is spaced 2*pi/11 from the last.
      EXPECT_EQ(ring[i].frame, frame);
      EXPECT_EQ(ring[i].x, 45.0);
      EXPECT_EQ(ring[i].y, 370.0);
      EXPECT_EQ(ring[i].power, 20);
      expect_angle(ring[i].angle, aim + i * two_pi / 11, "ring");
    }
    EXPECT_EQ(count_log("play Sound\\ulvaq09.wav"), 1);
  }
}

TEST_F(LateBosses, FatherHurtsOnTouchOnlyWhileTheBladeIsOn) {
  const struct {
    const char* name;
    int32_t state, count, damage;
  } cases[] = {
      {"dash wind-up", 2, 120, 0}, {"dash cut", 2, 130, 60},   {"after the cut", 2, 190, 0},
      {"before the dive", 3, 79, 0}, {"dive", 3, 80, 60},      {"turn between cuts", 4, 250, 60},
      {"still end", 4, 350, 0},    {"casting", 6, 50, 0},      {"walking", 1, 5, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    father f;
    // The player at (330, 370) overlaps his 100-px body at (300, 350).
    place_in_state(f, c.state, 300, stand100, 1, 330, stand100 + 20);
    f.state_timer = c.count;
    f.param_a = 1;
    // With blink at zero and 1000 hit points, the loss after one step equals the damage of a
    // single touch.
    player.blink = 0;
    player.hp = 1000;
    step(f);
    EXPECT_EQ(player.hp, 1000 - c.damage);
    // The contact flag follows the damage row for row, so a touch only counts while it is switched
    // on.
    EXPECT_EQ(f.has_contact_shot, c.damage > 0 ? 1 : 0);
  }
}

TEST_F(LateBosses, FatherThreeCutsAndTheirQuickerForms) {
  const struct {
    const char* name;
    int32_t state, hp, runs_as;
    int32_t first, second, third, still_from, end, speed;
    std::vector<std::pair<int32_t, int32_t>> jumps;  // count, vertical speed
  } cases[] = {
      {"three cuts", 4, 1000, 4, 200, 250, 300, 350, 431, 16, {{250, 15}}},
      {"just above half", 4, 501, 4, 200, 250, 300, 350, 431, 16, {{250, 15}}},
      {"from the air", 5, 1000, 5, 200, 250, 300, 350, 431, 16, {{100, 20}, {300, 15}}},
      {"quick at exactly half", 4, 500, 8, 180, 220, 260, 300, 381, 20, {{220, 15}}},
      {"quick from the air", 5, 500, 9, 180, 220, 260, 300, 381, 20, {{100, 20}, {260, 15}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    father f;
    place_in_state(f, c.state, 300, stand100, 0, 500, floor_y - 30);
    f.hp = c.hp;
    const frame_record first = step(f);
    EXPECT_EQ(f.state, c.runs_as);
    // The first frame is already a 30-px step of the dash to the wall.
    EXPECT_EQ(first.dx, 30) << "the hand-over frame dashes already";
    std::vector<frame_record> records{first};
    const std::vector<frame_record> rest = run_state(f);
    records.insert(records.end(), rest.begin(), rest.end());
    // Nine frames to the wall, then the count jumps to 100.
    ASSERT_EQ(static_cast<int32_t>(records.size()), c.end - 91);
    EXPECT_EQ(records.back().count, c.end - 1);
    EXPECT_EQ(f.state_timer, 0);
    std::set<int32_t> turns;
    // The first record faces 1, because he turns to the player on the first frame, so that turn is
    // not counted.
    int32_t facing = 1;
    for (const frame_record& r : records) {
      if (r.facing != facing) turns.insert(r.count);
      facing = r.facing;
      // The blade is on from the first cut up to the count where he stands still.
      const bool blade = r.count >= c.first && r.count < c.still_from;
      EXPECT_EQ(r.blade, blade ? 1.0 : 0.0) << "count " << r.count;
      // The frame that starts each cut moves at full speed: the first cut count, and the count
      // after each turn.
      if (r.count == c.first || r.count == c.second + 1 || r.count == c.third + 1) {
        EXPECT_EQ(std::abs(r.dx), c.speed) << "count " << r.count;
      }
      // He stands still on each turning frame and from the still count on.
      if (r.count == c.second || r.count == c.third || r.count >= c.still_from) {
        EXPECT_EQ(r.dx, 0) << "count " << r.count;
      }
      for (const auto& [at, speed] : c.jumps) {
        if (r.count == at) {
          // The recorded speed is one below the jump speed, because that frame's gravity has
          // already taken a pixel off.
          EXPECT_EQ(r.vspeed, speed - 1) << "count " << r.count;
        }
      }
    }
    // He turns three times: at the wall (count 100), and at the second and third cut counts.
    EXPECT_EQ(turns, (std::set<int32_t>{100, c.second, c.third}));
  }
}

TEST_F(LateBosses, FatherHangsAtTheTopBeforeCuttingFromTheAir) {
  const struct {
    int32_t state, hp, first;
    int32_t y_before_first;
  } cases[] = {{4, 1000, 200, stand100}, {5, 1000, 200, stand100 - 190}, {5, 500, 180, stand100 - 190}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "state " << c.state << " hp " << c.hp);
    father f;
    place_in_state(f, c.state, 300, stand100, 0, 500, floor_y - 30);
    f.hp = c.hp;
    // The 20 counts before the first cut leave y unchanged, so he hangs still rather than falling.
    run_to_count(f, c.first - 20);
    const int32_t y_hanging = f.y;
    run_to_count(f, c.first);
    EXPECT_EQ(f.y, c.y_before_first);
    EXPECT_EQ(y_hanging, c.y_before_first);
  }
}

TEST_F(LateBosses, FatherLeapsHangsAndDives) {
  const struct {
    int32_t hp;
    int rings;
  } cases[] = {{1000, 0}, {500, 11}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "hp " << c.hp);
    father f;
    // He is placed facing 0 with the player to his right, so the first frame turns him to 1.
    place_in_state(f, 3, 100, stand100, 0, 500, floor_y - 30);
    f.hp = c.hp;
    const std::vector<frame_record> up = run(f, 21);
    EXPECT_EQ(up[0].facing, 1);
    // The leap starts at count 20 with a speed of 20. The record shows 19 after that frame's
    // gravity.
    EXPECT_EQ(up[20].vspeed, 19);
    EXPECT_EQ(f.image, father_cells[2]);
    // By count 50 he is 190 px above the floor and hangs there with no vertical speed.
    run_to_count(f, 50);
    EXPECT_EQ(f.y, stand100 - 190);
    EXPECT_EQ(f.vspeed, 0) << "hanging";
    // Hanging, he keeps facing the player.
    player.x = 0;
    step(f);
    EXPECT_EQ(f.facing, 0);
    run_to_count(f, 60);
    EXPECT_EQ(count_log("play Sound\\e_fathersoad.wav"), 0);
    step(f);
    EXPECT_EQ(count_log("play Sound\\e_fathersoad.wav"), 1);
    // At 60 he does not hover: a pixel's drop before the wind-up.
    run_to_count(f, 80);
    EXPECT_EQ(f.y, stand100 - 189);
    // The dive starts at count 80 with the blade on. He moves 20 px towards the player, who is now
    // to his left, and 23 px down.
    const frame_record dive = step(f);
    EXPECT_EQ(dive.dx, -20);
    EXPECT_EQ(dive.dy, 23);
    EXPECT_EQ(dive.blade, 1.0);
    EXPECT_EQ(f.image, father_cells[4]);
    const std::vector<frame_record> rest = run_state(f);
    for (const frame_record& r : rest) {
      // The blade stays on from count 80 through 109, and the leap's last record is at count 130.
      EXPECT_EQ(r.blade, r.count <= 109 ? 1.0 : 0.0) << "count " << r.count;
    }
    EXPECT_EQ(rest.back().count, 130);
    EXPECT_EQ(static_cast<int>(fired_of(80).size()), c.rings);
    if (c.rings > 0) {
      // Frames run one ahead of counts, because the first step is count 0 at frame 1. So the ring
      // at frame 111 comes at count 110, the first count after the blade goes off.
      EXPECT_EQ(fired_of(80)[0].frame, 111);
    }
  }
}

TEST_F(LateBosses, FatherVolleys) {
  const struct {
    const char* name;
    int32_t state, hp;
    std::map<int32_t, int> pellets_by_frame;
    int casts;
    int32_t frames;
  } cases[] = {
      {"spiral", 6, 1000, {{41, 50}}, 10, 81},
      {"spiral at half: the second one", 6, 500, {{41, 50}, {71, 50}}, 20, 101},
      {"fans", 7, 1000, {{43, 5}, {46, 5}, {49, 5}, {52, 5}, {55, 5}, {58, 5}, {61, 5}, {64, 5}},
       8, 81},
      {"fans at half: a ring at 65",
       7,
       500,
       {{43, 5}, {46, 5}, {49, 5}, {52, 5}, {55, 5}, {58, 5}, {61, 5}, {64, 5}, {66, 11}},
       9,
       81},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    father f;
    // Facing the player at x 500, the hand is at (350, 375). Pellets start 5 px up and left of it,
    // at (345, 370).
    place_in_state(f, c.state, 300, stand100, 1, 500, floor_y - 30);
    f.hp = c.hp;
    // Both jump draws at count 20 return 1, so he keeps his footing, as the jump test below shows.
    prime({{1, 1}, {1, 1}});  // no jump
    const std::vector<frame_record> records = run_state(f);
    EXPECT_EQ(static_cast<int32_t>(records.size()), c.frames);
    EXPECT_EQ(shots_by_frame(80), c.pellets_by_frame);
    EXPECT_EQ(count_log("play Sound\\ulvaq09.wav"), c.casts);
    for (const fired_shot& s : fired_of(80)) {
      ASSERT_EQ(s.x, 345.0);
      ASSERT_EQ(s.y, 370.0);
      ASSERT_EQ(s.power, 20);
    }
    // Record 20 is the count-20 frame, where a jump would have set a speed of 19.
    EXPECT_EQ(records[20].vspeed, 0) << "no jump";
    EXPECT_EQ(f.image, father_cells[2]);
  }
}

TEST_F(LateBosses, FatherSpiralRoundsTurnWithHisFacing) {
  for (const int32_t facing : {1, 0}) {
    SCOPED_TRACE(testing::Message() << "facing " << facing);
    father f;
    // The player is placed on the side he faces, so the facing stays put through the cast.
    place_in_state(f, 6, 300, stand100, facing, facing == 1 ? 500 : 0, floor_y - 30);
    f.hp = 500;
    prime({{1, 1}, {1, 1}});
    run_state(f);
    const std::vector<fired_shot> first = fired_in(41);
    const std::vector<fired_shot> second = fired_in(71);
    ASSERT_EQ(first.size(), 50u);
    ASSERT_EQ(second.size(), 50u);
    // Each spiral is ten rounds of five pellets: a leading pellet, then four around a base angle.
    // The first spiral's base goes 10/100 of a turn per round. The second starts half a step
    // later, with its flankers closer in.
    for (int32_t round = 0; round < 10; ++round) {
      const int32_t o1 = 10 * round;
      const int32_t o2 = 5 + 10 * round;
      const auto check = [&](const std::vector<fired_shot>& spiral, int32_t o, double near,
                             double far) {
        // Facing 0 mirrors the leading pellet about the vertical. For example, round 3 of the
        // first spiral leads at 0.6*pi facing right and 0.4*pi facing left.
        const double lead = facing == 1 ? o * 2 * pi / 100 : pi - o * 2 * pi / 100;
        expect_angle(spiral[5 * round].angle, lead, "leading pellet");
        std::vector<double> others;
        for (int k = 1; k <= 4; ++k) others.push_back(spiral[5 * round + k].angle);
        // The four flankers are sorted, so the check does not depend on their firing order. They
        // are checked around the base angle g for both facings.
        std::sort(others.begin(), others.end());
        const double g = o * two_pi / 100;
        expect_angle(others[0], g - far, "far below");
        expect_angle(others[1], g - near, "near below");
        expect_angle(others[2], g + near, "near above");
        expect_angle(others[3], g + far, "far above");
      };
      check(first, o1, pi / 60, pi / 30);
      check(second, o2, pi / 80, pi / 40);
    }
  }
}

TEST_F(LateBosses, FatherJumpsWhileCastingByHisDraws) {
  const struct {
    int32_t state;
    std::vector<int> draws;
    bool jumps;
  } cases[] = {
      {6, {1, 1}, false}, {6, {0, 1}, true}, {6, {1, 0}, true}, {7, {1}, false}, {7, {0}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "state " << c.state << " first draw " << c.draws[0]);
    father f;
    place_in_state(f, c.state, 300, stand100, 1, 500, floor_y - 30);
    // Twenty frames bring the count to 20, the frame on which the jump draws are taken.
    run(f, 20);
    if (c.draws.size() == 2) {
      prime({{1, c.draws[0]}, {1, c.draws[1]}});
    } else {
      prime({{1, c.draws[0]}});
    }
    const frame_record at_20 = step(f);
    EXPECT_EQ(at_20.count, 20);
    EXPECT_EQ(at_20.vspeed, c.jumps ? 19 : 0);
  }
}

TEST_F(LateBosses, FatherDrawsTheDiscWhileWindingUpAndCutting) {
  // Every image handle is the same drawable picture, so each body or disc drawn adds one call.
  const kit_handle picture = make_empty_image(100, 100);
  image_handles.fill(picture);
  const struct {
    const char* name;
    int32_t state, count;
    double blade;
    int64_t draws;  // the body, and the disc when it shows
  } cases[] = {
      {"approaching", 1, 10, 0, 1},     {"dash, count 100", 2, 100, 0, 1},
      {"dash wind-up", 2, 101, 0, 2},   {"dash wind-up end", 2, 129, 0, 2},
      {"blade off at 130", 2, 130, 0, 1}, {"blade on", 2, 150, 1, 2},
      {"leap wind-up", 3, 61, 0, 2},    {"leap at 80", 3, 80, 0, 1},
      {"dive, blade on", 3, 90, 1, 2},  {"cuts wind-up", 4, 199, 0, 2},
      {"cuts at 200", 5, 200, 0, 1},    {"quick wind-up", 9, 179, 0, 2},
      {"quick at 180", 8, 180, 0, 1},   {"casting with the blade on", 6, 50, 1, 2},
  };
  father f;
  place(f, 300, stand100, 1, 0, 0);
  f.image = picture;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    f.state = c.state;
    f.state_timer = c.count;
    // The blade flag is set by hand, so the draw is tested apart from the update that would
    // normally switch it.
    f.shots[0].active = c.blade;
    const int64_t before = headless::draw_calls();
    f.draw();
    EXPECT_EQ(headless::draw_calls() - before, c.draws);
  }
  // Its own draw draws its shots; the stage's shot layer draws them again.
  ASSERT_GE(f.fire_shot(20, 300, 300, 0.0, 80), 0);
  // The new pellet is updated once before the draw, as a stage frame would. With the blade off,
  // the two draws are the body and that pellet.
  for (shot& s : f.shots) s.update();
  f.state = 1;
  f.shots[0].active = 0;
  const int64_t before = headless::draw_calls();
  f.draw();
  EXPECT_EQ(headless::draw_calls() - before, 2);
}

// ---- backf ----

TEST_F(LateBosses, BackfDriftsAcrossAndBouncesOffTheWalls) {
  backf b;
  // A 600-px-wide flyer at x 20. The right wall stops it at x 40.
  place(b, 20, 0, 1, 300, 400);
  // Its first step draws from 0..8. A draw of 8 gives a drift of 4 px a frame, stored in param_a.
  prime({{8, 8}});
  step(b);
  EXPECT_EQ(b.param_a, 4);
  EXPECT_EQ(b.state, 1);
  EXPECT_EQ(b.image, backf_cells[0]);
  std::vector<int32_t> xs;
  for (int32_t n = 1; n <= 80; ++n) {
    step(b);
    xs.push_back(b.x);
    if (n == 6) {
      EXPECT_EQ(b.param_a, -4);
    }
    // The drift shows cells 0 to 7, five frames each, and repeats every 40 frames.
    ASSERT_EQ(b.image, backf_cells[((n - 1) % 40) / 5]) << "drift frame " << n;
    ASSERT_EQ(b.state, 1);
  }
  // 20 + 4*5 = 40. On the sixth frame the step is blocked, param_a flips to -4, and the seventh
  // frame moves back to 36.
  EXPECT_EQ(xs[4], 40);   // at the right wall after five frames
  EXPECT_EQ(xs[5], 40);   // blocked: the step turns
  EXPECT_EQ(xs[6], 36);
  // After 80 counts of drifting it chooses with a draw from 0..10. A 0 picks the rain, state 2,
  // with its counters reset.
  prime({{10, 0}});
  step(b);
  EXPECT_EQ(b.state, 2);
  EXPECT_EQ(b.state_timer, 0);
  EXPECT_EQ(b.anim_counter, 0);
}

TEST_F(LateBosses, BackfNeverRepeatsItsLastAttack) {
  const struct {
    int r;
    int32_t last, state;
  } cases[] = {
      {0, 0, 2},  {4, 0, 2},  {4, 2, 3},  {5, 0, 3},  {6, 3, 4}, {0, 2, 3}, {7, 0, 4},
      {8, 4, 5},  {9, 0, 5},  {9, 5, 2},  {10, 5, 2}, {10, 2, 5}, {7, 4, 5}, {2, 2, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "r " << c.r << " after state " << c.last);
    backf b;
    place_in_state(b, 1, 20, 0, 1, 300, 400);
    // A count of 80 makes the next step the choosing frame.
    b.state_timer = 80;
    b.param_b = c.last;
    prime({{10, c.r}});
    step(b);
    EXPECT_EQ(b.state, c.state);
  }
}

TEST_F(LateBosses, BackfRainsThirtyShotsAtRandomAnglesDownwards) {
  backf b;
  place_in_state(b, 2, 20, 10, 1, 300, 400);
  // Thirty frames of waiting fire nothing. The rain comes on the 31st frame.
  run(b, 30);
  EXPECT_TRUE(fired.empty());
  // The random sequence is read once to learn the next 30 draws, then rewound so the boss draws
  // the same numbers.
  rewind_random();
  std::vector<int> draws(30);
  for (int& d : draws) d = random_up_to(100);
  rewind_random();
  step(b);
  EXPECT_EQ(b.state, 0);
  EXPECT_EQ(b.param_b, 2);
  const std::vector<fired_shot> rain = fired_of(26);
  ASSERT_EQ(rain.size(), 30u);
  for (int i = 0; i < 30; ++i) {
    EXPECT_EQ(rain[i].frame, 31);
    // The 30 shots stand 20 px apart from the boss's left edge, all on its top row, y 10.
    EXPECT_EQ(rain[i].x, 20 + 20 * i);
    EXPECT_EQ(rain[i].y, 10);
    EXPECT_EQ(rain[i].power, 45);
    // Each draw from 0..100 maps to an angle from pi/4 to 3*pi/4, all pointing down into the room.
    // For example, a draw of 50 gives pi/2, straight down.
    expect_angle(rain[i].angle, draws[i] * pi / 200 + pi / 4, "drop");
  }
  EXPECT_EQ(count_log("play Sound\\ulvaq09.wav"), 1);
}

TEST_F(LateBosses, BackfRingsTurnedByAFractionOfTheirSpacing) {
  backf b;
  place_in_state(b, 3, 20, 10, 1, 300, 400);
  run(b, 19);
  // The ring's turn is the draw over 30 of one spacing. A draw of 15 turns each ring by half of
  // 2*pi/9, which is 2*pi/18.
  prime({{30, 15}});
  step(b);
  const std::vector<fired_shot> first = fired_in(20);
  ASSERT_EQ(first.size(), 9u);
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(first[i].kind, 4);
    // The ring starts 50 px up and left of the point 300 px in from its left edge, on its top row.
    EXPECT_EQ(first[i].x, 20 + 300 - 50);
    EXPECT_EQ(first[i].y, 10 - 50);
    expect_angle(first[i].angle, i * two_pi / 9 + two_pi / 18, "half a step turned");
  }
  const std::vector<frame_record> rest = run_state(b);
  EXPECT_EQ(rest.back().count, 180);
  EXPECT_EQ(b.param_b, 3);
  std::map<int32_t, int> rings;
  // Rings fire every 20 frames from 20 to 160, eight in all, each with its sound. The state ends
  // at count 180 and records the rings as the last attack.
  for (int32_t n = 20; n <= 160; n += 20) rings[n] = 9;
  EXPECT_EQ(shots_by_frame(4), rings);
  EXPECT_EQ(count_log("play Sound\\ulvaq09.wav"), 8);
}

TEST_F(LateBosses, BackfCurtainsLeaveThreeAdjacentColumnsFree) {
  const struct {
    std::array<int, 4> draws;
    std::array<std::set<int32_t>, 4> gaps;
  } cases[] = {
      {{0, 0, 14, 7}, {{{2, 3, 4}, {-1, 0, 1}, {13, 14, 15}, {6, 7, 8}}}},
      {{9, 14, 0, 1}, {{{11, 12, 13}, {13, 14, 15}, {-1, 0, 1}, {0, 1, 2}}}},
  };
  const std::array<int32_t, 4> curtain_frames{30, 90, 150, 210};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "first draw " << c.draws[0]);
    backf b;
    place_in_state(b, 4, 20, 10, 1, 300, 400);
    for (int k = 0; k < 4; ++k) {
      // This runs up to the frame before the curtain, so the primed draw is the one the curtain
      // takes.
      run(b, curtain_frames[k] - 1 - frame);
      prime({{k == 0 ? 9 : 14, c.draws[k]}});
      step(b);
      const std::vector<fired_shot> curtain = fired_in(curtain_frames[k]);
      ASSERT_EQ(curtain.size(), 16u) << "curtain " << k;
      std::set<int32_t> columns;
      for (const fired_shot& s : curtain) {
        EXPECT_EQ(s.kind, 26);
        EXPECT_EQ(s.y, 10);
        EXPECT_EQ(s.angle, half_pi);
        // Columns are 40 px apart from x 20, so column -2 is at x -60 and column 16 at x 660.
        columns.insert((static_cast<int32_t>(s.x) - 20) / 40);
      }
      std::set<int32_t> free;
      // 19 columns from -2 to 16 hold 16 shots. That leaves exactly three free, and the outermost
      // columns are always filled.
      for (int32_t i = -2; i <= 16; ++i) {
        if (!columns.contains(i)) free.insert(i);
      }
      EXPECT_EQ(free, c.gaps[k]) << "curtain " << k;
      EXPECT_TRUE(columns.contains(-2) && columns.contains(16));
    }
    EXPECT_EQ(b.state, 0);
    EXPECT_EQ(b.param_b, 4);
    // Four curtains of 16 make 64 shots, each curtain with one sound, and the state records itself
    // as the last attack.
    EXPECT_EQ(fired.size(), 64u);
    EXPECT_EQ(count_log("play Sound\\ulvaq09.wav"), 4);
  }
}

TEST_F(LateBosses, BackfFountainsTurnFromTheFlanks) {
  backf b;
  place_in_state(b, 5, 20, 10, 1, 300, 400);
  const std::vector<frame_record> records = run_state(b);
  // 151 frames: counts 0 to 150.
  EXPECT_EQ(records.size(), 151u);
  EXPECT_EQ(b.param_b, 5);
  // The aimed balls from above the middle, at the player's centre from (320, 10).
  const std::vector<fired_shot> balls = fired_of(4);
  ASSERT_EQ(balls.size(), 2u);
  // Two aimed balls leave at frames 1 and 60. Each comes from (270, -40) and is aimed from (320,
  // 10) at the player's centre (315, 415).
  EXPECT_EQ(balls[0].frame, 1);
  EXPECT_EQ(balls[1].frame, 60);
  for (const fired_shot& s : balls) {
    EXPECT_EQ(s.x, 270);
    EXPECT_EQ(s.y, -40);
    expect_angle(s.angle, std::atan2(415.0 - 10.0, 315.0 - 320.0), "aimed");
  }
  EXPECT_EQ(count_log("play Sound\\ulvaq09.wav"), 2);
  std::map<int32_t, int> fans;
  // A fan of five leaves every 3 frames up to 117. Every 30th frame is skipped, leaving 35 fans.
  for (int32_t q = 3; q < 120; q += 3) {
    if (q % 30 != 0) fans[q] = 5;
  }
  EXPECT_EQ(shots_by_frame(26), fans);
  const struct {
    int32_t q;
    double x, first_angle;
  } flanks[] = {
      {3, 30, 3 * pi / 100},      {27, 30, 27 * pi / 100},   {33, 610, -33 * pi / 100},
      {63, 30, 63 * pi / 100},    {93, 610, -78 * pi / 100}, {117, 610, -102 * pi / 100},
  };
  for (const auto& f : flanks) {
    const std::vector<fired_shot> fan = fired_in(f.q);
    ASSERT_EQ(fan.size(), 5u) << "q " << f.q;
    for (int k = 0; k < 5; ++k) {
      EXPECT_EQ(fan[k].x, f.x) << "q " << f.q;
      // The fans leave 15 px above the middle of the 300-px-tall body: 10 + 150 - 15.
      EXPECT_EQ(fan[k].y, 10 + 150 - 15);
      // The five shots of a fan are spread evenly over a whole turn, 2*pi/5 apart.
      expect_angle(fan[k].angle, f.first_angle + 2 * k * pi / 5, "fan");
    }
  }
}

// ---- death ----

TEST_F(LateBosses, DeathFloatsBouncesAndTurnsAtTheTop) {
  {
    SCOPED_TRACE("floating down and right, 60 frames");
    death d;
    place(d, 200, 100, 1, 0, 0);
    // A param_b of 1 sends it down, and the fourth block shows that 0 sends it up.
    d.param_b = 1;
    const std::vector<frame_record> records = run(d, 60);
    // For 59 frames it moves 2 px right and 2 px down. On the 60th frame it switches to the pause,
    // state 2, with the count reset.
    for (int32_t n = 1; n <= 59; ++n) {
      EXPECT_EQ(records[n - 1].dx, 2);
      EXPECT_EQ(records[n - 1].dy, 2);
    }
    EXPECT_EQ(d.state, 2);
    EXPECT_EQ(d.state_timer, 0);
  }
  {
    SCOPED_TRACE("the cells, ten frames each");
    death d;
    place(d, 200, 100, 1, 0, 0);
    for (int32_t n = 1; n <= 40; ++n) {
      step(d);
      // Cells 0, 1 and 2 show for ten frames each. Frames 1 to 9 show cell 0, 10 to 19 cell 1, 20
      // to 29 cell 2, and 30 shows cell 0 again.
      ASSERT_EQ(d.image, death_cells[(n % 30) / 10]) << "frame " << n;
    }
  }
  {
    SCOPED_TRACE("the right wall turns it");
    death d;
    // The right wall for its 200-px body is at 440. From 439 the step is cut to 1 px and it turns,
    // so the next step is 2 px to the left.
    place(d, 439, 100, 1, 0, 0);
    step(d);
    EXPECT_EQ(d.x, 440);
    EXPECT_EQ(d.facing, 0);
    step(d);
    EXPECT_EQ(d.x, 438);
  }
  {
    SCOPED_TRACE("the top turns it down, the floor up");
    death d;
    // Going up from y 1 it reaches -1 before the turn to down takes effect. Going down from
    // stand200 - 1 it clamps at stand200 = 250 and turns up.
    place(d, 200, 1, 1, 0, 0);
    step(d);
    EXPECT_EQ(d.y, -1);
    EXPECT_EQ(d.param_b, 1);
    step(d);
    EXPECT_EQ(d.y, 1);
    place(d, 200, stand200 - 1, 1, 0, 0);
    d.param_b = 1;
    step(d);
    EXPECT_EQ(d.y, stand200);
    EXPECT_EQ(d.param_b, 0);
    step(d);
    EXPECT_EQ(d.y, stand200 - 2);
  }
}

TEST_F(LateBosses, DeathBlockedOnTheWayUpStepsHigherEachFrame) {
  // A ceiling right above: every upward step is blocked and the next one
  // is 4 px longer, until the choice draws the direction afresh.
  for (int32_t c = 4; c <= 7; ++c) stage.map.set_code(c, 1, 1);
  death d;
  place(d, 200, 100, 1, 0, 0);
  d.param_b = 0;
  for (int32_t n = 1; n <= 5; ++n) {
    step(d);
    // Each blocked step leaves y at 100 and takes one more off param_b. So after n frames it holds
    // -n, and the existing comment's growing step follows from that.
    EXPECT_EQ(d.param_b, -n);
    EXPECT_EQ(d.y, 100);
  }
  // This runs to the start of the pause, with param_b still -60 after 60 blocked frames.
  run_to_count(d, 0);
  ASSERT_EQ(d.state, 2);
  EXPECT_EQ(d.param_b, -60);
  d.state_timer = 60;
  // The choice takes three draws in order: down (0..1), facing (0..1), then the attack (0..1000).
  // The first draw resets param_b to 1.
  prime({{1, 1}, {1, 0}, {1000, 0}});
  step(d);
  EXPECT_EQ(d.param_b, 1);
}

TEST_F(LateBosses, DeathChoosesAfterItsPause) {
  const struct {
    int down, facing, r;
    int32_t state;
  } cases[] = {
      {0, 0, 0, 3}, {0, 1, 399, 3}, {1, 0, 400, 4}, {1, 1, 699, 4}, {0, 0, 700, 5}, {1, 1, 1000, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "r " << c.r);
    death d;
    // It starts facing the other way, so each facing row shows the draw changing it.
    place_in_state(d, 2, 200, 100, 1 - c.facing, 0, 0);
    // Sixty frames of pause. The next step chooses.
    run(d, 60);
    ASSERT_EQ(d.state, 2);
    prime({{1, c.down}, {1, c.facing}, {1000, c.r}});
    step(d);
    EXPECT_EQ(d.state, c.state);
    EXPECT_EQ(d.state_timer, 0);
    EXPECT_EQ(d.param_b, c.down);
    EXPECT_EQ(d.facing, c.facing);
    EXPECT_EQ(d.scratch, c.r);
  }
}

TEST_F(LateBosses, DeathBurstGrowsBelowHalf) {
  const struct {
    int32_t hp;
    int orbs, stars;
  } cases[] = {{5000, 1, 12}, {2500, 1, 12}, {2499, 8, 16}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "hp " << c.hp);
    death d;
    // Its centre (300, 200) and the player's (515, 415): the aim is pi / 4.
    place_in_state(d, 3, 200, 100, 1, 500, 400);
    d.hp = c.hp;
    step(d);
    EXPECT_EQ(d.image, death_cells[1]);
    EXPECT_EQ(count_log("play Sound\\e_laser.wav"), 1);
    const std::vector<fired_shot> orbs = fired_of(78);
    const std::vector<fired_shot> stars = fired_of(61);
    ASSERT_EQ(static_cast<int>(orbs.size()), c.orbs);
    ASSERT_EQ(static_cast<int>(stars.size()), c.stars);
    for (int i = 0; i < c.orbs; ++i) {
      EXPECT_EQ(orbs[i].x, 250);
      EXPECT_EQ(orbs[i].y, 150);
      EXPECT_EQ(orbs[i].mode, 6);
      EXPECT_EQ(orbs[i].power, 45);
      // The orbs step by pi/4 from the aim. Eight of them go round the whole circle.
      expect_angle(orbs[i].angle, pi / 4 + i * pi / 4, "orb");
    }
    for (int j = 0; j < c.stars; ++j) {
      EXPECT_EQ(stars[j].x, 290);
      EXPECT_EQ(stars[j].y, 190);
      EXPECT_EQ(stars[j].mode, 3);
      // The stars are spread evenly over the circle from the aim. With 16 of them the step is
      // pi/8.
      expect_angle(stars[j].angle, pi / 4 + j * two_pi / c.stars, "star");
    }
    // The burst fires once. The next 49 frames add nothing and stay in state 3.
    run(d, 49);
    EXPECT_EQ(d.state, 3);
    EXPECT_EQ(fired.size(), static_cast<std::size_t>(c.orbs + c.stars));
  }
}

TEST_F(LateBosses, DeathLeansTowardsThePlayerAfterABurstOrASpin) {
  const struct {
    int32_t state, player_x;
    int draw;
    int32_t facing;
  } cases[] = {
      {3, 199, 20, 1}, {3, 199, 21, 0}, {4, 200, 20, 0}, {4, 200, 21, 1}, {3, 500, 50, 1},
      {4, 0, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "state " << c.state << " player x " << c.player_x
                                    << " draw " << c.draw);
    death d;
    place_in_state(d, c.state, 200, 100, 0, c.player_x, 400);
    // Fifty frames finish the burst or spin. The next step draws the lean and goes to state 0.
    run(d, 50);
    ASSERT_EQ(d.state, c.state);
    prime({{50, c.draw}});
    step(d);
    EXPECT_EQ(d.state, 0);
    EXPECT_EQ(d.state_timer, 0);
    EXPECT_EQ(d.facing, c.facing);
  }
}

TEST_F(LateBosses, DeathSpinsAStreamOfOrbs) {
  const struct {
    int32_t hp, mode;
  } cases[] = {{2500, 6}, {2499, 8}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "hp " << c.hp);
    death d;
    place_in_state(d, 4, 200, 100, 1, 500, 400);
    d.hp = c.hp;
    run(d, 50);
    const std::vector<fired_shot> orbs = fired_of(78);
    ASSERT_EQ(orbs.size(), 17u);
    for (int k = 0; k < 17; ++k) {
      const int32_t t = 3 * k;
      // An orb leaves every 3 counts, at counts 0 to 48, so the frames are 1, 4, ..., 49.
      EXPECT_EQ(orbs[k].frame, t + 1);
      // The orb mode is 6 at half strength and 8 below it.
      EXPECT_EQ(orbs[k].mode, c.mode);
      EXPECT_EQ(orbs[k].x, 250);
      // The stream turns by 12*pi/50 per count. The second orb, at count 3, goes at 36*pi/50.
      expect_angle(orbs[k].angle, t * 12 * pi / 50, "stream");
    }
    EXPECT_EQ(fired.size(), 17u);
    EXPECT_EQ(count_log("play Sound\\e_laser.wav"), 5);
    EXPECT_EQ(d.image, death_cells[1]);
  }
}

TEST_F(LateBosses, DeathChasesThenDartsAway) {
  const struct {
    int32_t hp, speed;
  } cases[] = {{2500, 4}, {2499, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "hp " << c.hp);
    death d;
    // It starts in the top-left with the player in the far corner, so it turns to face 1 at once.
    place_in_state(d, 5, 100, 20, 0, 600, 420);
    d.hp = c.hp;
    const std::vector<frame_record> records = run(d, 121);
    EXPECT_EQ(d.facing, 1);
    // It holds still for counts 0 to 14. From count 15 it moves the same amount each way: 4 px at
    // half strength, 5 px below.
    for (int32_t t = 0; t < 15; ++t) EXPECT_EQ(records[t].dx, 0) << "count " << t;
    EXPECT_EQ(records[15].dx, c.speed);
    EXPECT_EQ(records[15].dy, c.speed);
    for (int32_t t = 110; t <= 120; ++t) {
      EXPECT_EQ(records[t].dx, 0) << "count " << t;
      EXPECT_EQ(records[t].dy, 0) << "count " << t;
    }
    // The chase ends still for counts 110 to 120. One orb of mode 6 leaves at count 120, which is
    // frame 121, and the dart, state 6, follows.
    EXPECT_EQ(d.image, death_cells[3]);
    EXPECT_EQ(count_log("play Sound\\e_syuri.wav"), 6);
    const std::vector<fired_shot> orbs = fired_of(78);
    ASSERT_EQ(orbs.size(), 1u);
    EXPECT_EQ(orbs[0].frame, 121);
    EXPECT_EQ(orbs[0].mode, 6);
    EXPECT_EQ(d.state, 6);
    EXPECT_EQ(d.state_timer, 0);
  }
  {
    SCOPED_TRACE("the dart: 6 px a frame back, kept below the top, then the spin");
    death d;
    place_in_state(d, 6, 200, 10, 1, 600, 420);
    d.param_b = 1;
    step(d);
    EXPECT_EQ(count_log("play Sound\\ulvaq09.wav"), 1);
    // Facing 1, it backs off 6 px on each axis: 200 to 194, and 10 to 4. The next step stops at y
    // 0 instead of -2.
    EXPECT_EQ(d.x, 194);
    EXPECT_EQ(d.y, 4);
    step(d);
    EXPECT_EQ(d.y, 0);
    run_to_count(d, 22);
    EXPECT_EQ(d.trail_count, 2);
    EXPECT_EQ(d.trail_image[0], death_cells[3]);
    const std::vector<frame_record> rest = run_state(d);
    // The dart lasts counts 0 to 40 and then starts the spin, state 4.
    EXPECT_EQ(rest.back().count, 40);
    EXPECT_EQ(d.state, 4);
  }
}

TEST_F(LateBosses, DeathHurtsOnTouchInEveryStateButDying) {
  for (const int32_t state : {0, 2, 3, 4, 5, 6}) {
    SCOPED_TRACE(testing::Message() << "state " << state);
    death d;
    // The player at (290, 190) lies inside its 200-px body at (200, 100).
    place_in_state(d, state, 200, 100, 1, 290, 190);
    player.blink = 0;
    player.hp = 1000;
    step(d);
    // Every living state takes 45 per touch, the touch damage in its constant row, and the contact
    // shot is on.
    EXPECT_EQ(player.hp, 955);
    EXPECT_EQ(d.shots[0].active, 1.0);
  }
  death d;
  place(d, 200, 100, 1, 290, 190);
  // At zero hit points the step goes to state 10 instead, and the touch does no harm.
  d.hp = 0;
  player.blink = 0;
  player.hp = 1000;
  step(d);
  EXPECT_EQ(d.state, 10);
  EXPECT_EQ(player.hp, 1000);
}

TEST_F(LateBosses, DeathAuraCounterTurnsWhileItLives) {
  death d;
  place(d, 200, 100, 1, 0, 0);
  // The counter counts up to 120 and wraps to 0 on the next step.
  d.anim_counter = 119;
  step(d);
  EXPECT_EQ(d.anim_counter, 120);
  step(d);
  EXPECT_EQ(d.anim_counter, 0);
  d.anim_counter = 50;
  d.hp = 0;
  step(d);
  EXPECT_EQ(d.state, 10);
  // In state 10 the counter stops where it was.
  EXPECT_EQ(d.anim_counter, 50);
}

TEST_F(LateBosses, DeathDrawTakesEightRandomNumbersAndDrawsItsShots) {
  const kit_handle picture = make_empty_image(96, 96);
  image_handles.fill(picture);
  for (const int32_t hp : {5000, 2499}) {
    SCOPED_TRACE(testing::Message() << "hp " << hp);
    death d;
    place(d, 200, 100, 1, 0, 0);
    d.hp = hp;
    d.image = picture;
    // The first 20 draws are read, then rewound, so that what the draw consumes can be measured
    // against them.
    rewind_random();
    std::vector<int> sequence(20);
    for (int& n : sequence) n = random_up_to(1000);
    rewind_random();
    const int64_t before = headless::draw_calls();
    d.draw();
    EXPECT_EQ(headless::draw_calls() - before, 9 + 1) << "nine copies of the aura, the body";
    std::vector<int> after(12);
    for (int& n : after) n = random_up_to(1000);
    // The draws after the draw call match the sequence from its ninth number on. So the draw takes
    // exactly eight numbers at full and at low hit points alike.
    EXPECT_EQ(after, std::vector<int>(sequence.begin() + 8, sequence.end()));
    EXPECT_EQ(platform_internal::kit().bright_r, 255) << "brightness restored";
    EXPECT_EQ(platform_internal::kit().bright_b, 255);
    // One star-like shot is fired and updated. The next draw then shows one more call than the ten
    // of the aura and body.
    ASSERT_GE(d.fire_shot_mode(45, 300, 300, 0.0, 61, 3), 0);
    for (shot& s : d.shots) s.update();
    const int64_t at = headless::draw_calls();
    d.draw();
    EXPECT_EQ(headless::draw_calls() - at, 11) << "its shots in its own draw too";
  }
}

// ---- alt2 ----

TEST_F(LateBosses, Alt2StandsUntilADrawStartsABurstOrAHop) {
  const struct {
    int r;
    int32_t state;
  } cases[] = {{0, 2}, {29, 2}, {30, 3}, {99, 3}, {100, 1}, {1000, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "r " << c.r);
    alt2 a;
    place_in_state(a, 1, 200, stand200, 1, 0, 0);
    a.state_timer = 7;
    prime({{1000, c.r}});
    step(a);
    EXPECT_EQ(a.state, c.state);
    EXPECT_EQ(a.scratch, c.r);
    EXPECT_EQ(a.state_timer, c.state == 1 ? 7 : 0);
    EXPECT_EQ(a.x, 200);
  }
}

TEST_F(LateBosses, Alt2BurstsIntoFourRingsOfCurvingShots) {
  // The shots curve by the integer part of the direction in milliradians,
  // cut towards zero.
  const struct {
    const char* name;
    int32_t player_x, player_y;
    int32_t mode_a, mode_b;
  } cases[] = {
      {"the player level to the right: aim 0", 485, 335, 392, -392},
      {"the player straight above: aim -pi/2", 345, 0, -1178, -1963},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    alt2 a;
    place_in_state(a, 2, 200, stand200, 1, c.player_x, c.player_y);
    for (int32_t n = 1; n <= 59; ++n) {
      step(a);
      // Cells 0, 1 and 2 show for ten frames each while it creeps.
      ASSERT_EQ(a.image, alt2_cells[(n % 30) / 10]) << "frame " << n;
    }
    EXPECT_EQ(a.x, 259) << "creeping 1 px a frame";
    EXPECT_TRUE(fired.empty());
    step(a);
    const std::vector<fired_shot> burst = fired_of(84);
    ASSERT_EQ(burst.size(), 60u);
    for (int k = 0; k < 60; ++k) {
      // Four rings of 15. The second and fourth have each angle lowered by a whole turn, and the
      // first two rings carry the first mode.
      const int i = k % 15;
      const bool negative = (k / 15) % 2 == 1;
      EXPECT_EQ(burst[k].frame, 60);
      EXPECT_EQ(burst[k].x, 345);
      EXPECT_EQ(burst[k].y, 335);
      EXPECT_EQ(burst[k].power, 9);
      EXPECT_EQ(burst[k].mode, k < 30 ? c.mode_a : c.mode_b) << "shot " << k;
      expect_angle(burst[k].angle, i * two_pi / 15 - (negative ? two_pi : 0.0), "ring");
    }
    const std::vector<frame_record> rest = run_state(a);
    // The burst state ends at count 89 and returns to standing with the count reset.
    EXPECT_EQ(rest.back().count, 89);
    EXPECT_EQ(a.state, 1);
    EXPECT_EQ(a.state_timer, 0);
  }
}

TEST_F(LateBosses, Alt2BurstIntoAFullTableFiresWhatFits) {
  const struct {
    int32_t free_slots;
  } cases[] = {{5}, {0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.free_slots << " free slots");
    alt2 a;
    place_in_state(a, 2, 200, stand200, 1, 485, 335);
    // Fifty-nine frames bring it to the burst frame.
    run(a, 59);
    shot foreign = test_shot(8, 5, 5, 10, 1);
    foreign.mode = 77;
    // Slots 1 up to shot_slots - free_slots - 1 are filled, and slot 0 is left alone. That leaves
    // exactly free_slots slots open.
    for (int32_t i = 1; i < a.shot_slots - c.free_slots; ++i) a.shots[i] = foreign;
    step(a);
    const std::vector<fired_shot> burst = fired_of(84);
    ASSERT_EQ(static_cast<int32_t>(burst.size()), c.free_slots);
    // Only the first ring's shots fit, so all carry its mode. The foreign shots stay untouched,
    // and with no free slot nothing is fired at all.
    for (const fired_shot& s : burst) EXPECT_EQ(s.mode, 392);
    for (int32_t i = 1; i < a.shot_slots - c.free_slots; ++i) {
      ASSERT_EQ(a.shots[i].mode, 77) << "slot " << i;
    }
  }
}

TEST_F(LateBosses, Alt2HopsOverAWallInsteadOfTurning) {
  const struct {
    const char* name;
    int32_t x;
    int32_t first_vspeed, facing_after, x_after;
  } cases[] = {
      {"open floor", 200, 0, 1, 242},
      {"wall ahead", 440, 10, 0, 440},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    alt2 a;
    place_in_state(a, 3, c.x, stand200, 1, 0, 0);
    const std::vector<frame_record> records = run(a, 41);
    EXPECT_EQ(records[0].vspeed, c.first_vspeed);
    if (c.first_vspeed > 0) {
      // The speed falls by one on the next frame, so no second hop starts while it is in the air.
      EXPECT_EQ(records[1].vspeed, c.first_vspeed - 1) << "no hop in the air";
    }
    for (int32_t n = 1; n <= 40; ++n) {
      // Facing stays 1 for all 40 frames of the hop, whether or not it jumps.
      ASSERT_EQ(records[n - 1].facing, 1) << "frame " << n;
    }
    EXPECT_EQ(a.facing, c.facing_after);
    EXPECT_EQ(a.x, c.x_after);
    EXPECT_EQ(a.state_timer, 0);
    EXPECT_LE(a.state, 1);
  }
  alt2 a;
  place_in_state(a, 3, 200, stand200, 1, 0, 0);
  // The hop's cells in the first 13 frames: 0, 1 and 2, then back, mostly three frames each.
  const std::array<int32_t, 13> cells{0, 0, 1, 1, 1, 2, 2, 2, 1, 1, 1, 0, 0};
  for (int32_t n = 1; n <= 13; ++n) {
    step(a);
    EXPECT_EQ(a.image, alt2_cells[cells[n - 1]]) << "frame " << n;
  }
}

TEST_F(LateBosses, Alt2FallsCreepingWithItsCountWrappingAt60) {
  alt2 a;
  // Placed at the top, it falls in state 0 facing 0, creeping 1 px left each frame.
  place(a, 300, 0, 0, 0, 0);
  a.state_timer = 58;
  step(a);
  EXPECT_EQ(a.state_timer, 59);
  EXPECT_EQ(a.x, 299);
  EXPECT_EQ(a.image, alt2_cells[0]);
  step(a);
  // The falling count wraps from 59 to 0 and does not end the fall. The fall ends only on landing,
  // which gives state 1 at y 250.
  EXPECT_EQ(a.state_timer, 0);
  EXPECT_EQ(a.x, 298);
  run_state(a);
  EXPECT_EQ(a.state, 1);
  EXPECT_EQ(a.y, stand200);
}

// ---- upeperobo ----

TEST_F(LateBosses, UpeperoboRestsSixtyFramesThenRunsItsScript) {
  upeperobo u;
  place(u, 200, stand300, 1, 0, 0);
  // The first step moves it from state 0 into the rest, state 1.
  step(u);
  EXPECT_EQ(u.state, 1);
  for (int32_t n = 1; n <= 60; ++n) {
    const frame_record r = step(u);
    // The rest alternates cells 0 and 1 every five frames. The 60th rest frame starts the script,
    // state 2.
    ASSERT_EQ(u.image, upeperobo_cells[((n - 1) / 5) % 2]) << "rest frame " << n;
    ASSERT_EQ(r.state, n < 60 ? 1 : 2);
  }
  EXPECT_EQ(u.state_timer, 0);
}

TEST_F(LateBosses, UpeperoboScriptFiresFromItsMirroredPoints) {
  const struct {
    int32_t facing, front, p_x;
    double sweep_turn;  // per shot
  } cases[] = {{1, 200, 350, pi / 5}, {0, 395, 245, -pi / 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "facing " << c.facing);
    upeperobo u;
    place_in_state(u, 2, 200, stand300, c.facing, 500, 100);
    const std::vector<frame_record> records = run_state(u);
    // The script lasts 700 frames. It ends in the rest, turned about.
    EXPECT_EQ(records.size(), 700u);
    EXPECT_EQ(u.state, 1);
    EXPECT_EQ(u.facing, 1 - c.facing);
    std::map<int32_t, int> hopping{{11, 4}};
    EXPECT_EQ(shots_by_frame(53), hopping);
    std::map<int32_t, int> rolling{{41, 4}, {251, 10}, {301, 10}, {351, 10}};
    EXPECT_EQ(shots_by_frame(58), rolling);
    std::map<int32_t, int> cannon;
    // Cannonballs leave every 8 counts over 120-200 and 400-480, 11 each, at frames one after the
    // count. Eight leave together at frame 521.
    for (int32_t t = 120; t <= 200; t += 8) cannon[t + 1] = 1;
    for (int32_t t = 400; t <= 480; t += 8) cannon[t + 1] = 1;
    cannon[521] = 8;
    EXPECT_EQ(shots_by_frame(65), cannon);
    for (const fired_shot& s : fired) {
      ASSERT_EQ(s.power, 60);
      // Every shot but the cannonballs carries the facing, 0 or 1, as its angle.
      if (s.kind != 65) {
        ASSERT_EQ(s.angle, c.facing);
      }
    }
    // The diamond and the column at the front edge.
    const std::vector<fired_shot> diamond = fired_of(53);
    const std::vector<std::pair<double, double>> diamond_at{
        {c.front, 150}, {c.front, 210}, {c.front - 30, 180}, {c.front + 30, 180}};
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(diamond[k].x, diamond_at[k].first);
      EXPECT_EQ(diamond[k].y, diamond_at[k].second);
    }
    const std::vector<fired_shot> column = fired_in(41);
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(column[k].x, c.front);
      // The column fires four shots 50 px apart, from y 300 down to 450.
      EXPECT_EQ(column[k].y, 300 + 50 * k);
    }
    // The sweeps aim at the player's top-left corner from (p_x, 280).
    const std::vector<fired_shot> cannonballs = fired_of(65);
    // The aim is at the player's top-left (500, 100), not its centre. Each following cannonball
    // turns by the row's sweep step.
    const double sighted = std::atan2(100.0 - 280.0, 500.0 - c.p_x);
    for (int k = 0; k < 11; ++k) {
      EXPECT_EQ(cannonballs[k].x, c.p_x);
      EXPECT_EQ(cannonballs[k].y, 280);
      expect_angle(cannonballs[k].angle, sighted + k * c.sweep_turn, "first sweep");
      expect_angle(cannonballs[11 + k].angle, sighted + k * c.sweep_turn, "second sweep");
    }
    for (int i = 0; i < 8; ++i) {
      // The eight-ball fan spreads over pi/20 steps from the facing side: 0 to 7*pi/20, or pi down
      // to 13*pi/20.
      const double fan = c.facing == 1 ? i * pi / 20 : pi - i * pi / 20;
      expect_angle(cannonballs[22 + i].angle, fan, "fan");
      EXPECT_EQ(cannonballs[22 + i].x, c.p_x);
    }
    // Scattered over 100x100 squares below, beside and above the centre (312, 300).
    const struct {
      int32_t at_frame, top;
    } scatters[] = {{251, 335}, {301, 235}, {351, 135}};
    for (const auto& s : scatters) {
      for (const fired_shot& ball : fired_in(s.at_frame)) {
        EXPECT_GE(ball.x, 247);
        EXPECT_LE(ball.x, 347);
        EXPECT_GE(ball.y, s.top);
        EXPECT_LE(ball.y, s.top + 100);
      }
    }
  }
}

TEST_F(LateBosses, UpeperoboScatterDrawsTwoNumbersPerBall) {
  upeperobo u;
  place_in_state(u, 2, 200, stand300, 1, 500, 100);
  // A count of 250 makes the next step the first scatter.
  u.state_timer = 250;
  rewind_random();
  std::vector<int> draws(20);
  for (int& d : draws) d = random_up_to(100);
  rewind_random();
  step(u);
  const std::vector<fired_shot> balls = fired_of(58);
  ASSERT_EQ(balls.size(), 10u);
  for (int k = 0; k < 10; ++k) {
    // Each ball takes two draws from 0..100, the first for y and the second for x. So ball 0 uses
    // draws 0 and 1, and ball 1 uses draws 2 and 3.
    EXPECT_EQ(balls[k].y, 300 + 35 + draws[2 * k]);
    EXPECT_EQ(balls[k].x, 312 - 65 + draws[2 * k + 1]);
  }
}

TEST_F(LateBosses, UpeperoboRunsAcceleratingThenTurnsAbout) {
  const struct {
    int32_t facing, x, x_after_run;
  } cases[] = {{1, 20, 380}, {0, 395, 35}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "facing " << c.facing);
    upeperobo u;
    place_in_state(u, 2, c.x, stand300, c.facing, 0, 0);
    // A count of 549 makes the first step the frame before the run.
    u.state_timer = 549;
    const frame_record before = step(u);
    EXPECT_EQ(before.dx, 0);
    for (int32_t t = 550; t <= 627; ++t) {
      const frame_record r = step(u);
      // The run alternates cells 0 and 1 every two counts from 550.
      ASSERT_EQ(u.image, upeperobo_cells[(t / 2) % 2]) << "count " << t;
      // It stands still until count 580, then speeds up.
      if (t < 580) {
        ASSERT_EQ(r.dx, 0);
      }
    }
    // The run covers 360 px either way: 20 to 380, and 395 to 35.
    EXPECT_EQ(u.x, c.x_after_run) << "0 to 15 px a frame, cut towards zero";
    // It turns only at count 630, without moving on that frame.
    run_to_count(u, 630);
    EXPECT_EQ(u.facing, c.facing);
    step(u);
    EXPECT_EQ(u.facing, 1 - c.facing);
    EXPECT_EQ(u.x, c.x_after_run);
  }
}

// ---- dying, the kill and one fight of each ----

TEST_F(LateBosses, DyingAndTheKill) {
  const kit_handle blank = blank_image();
  const struct {
    const char* name;
    maker build;
    int32_t x, y;
    // Frames, counted from the killing blow, run until the body is gone. upeperobo takes two
    // frames longer than the others.
    int32_t frames;  // dying frames, the body gone in the last
    std::vector<std::pair<int32_t, kit_handle>> images;  // dying frame, image
  } cases[] = {
      {"father", make<father>, 300, stand100, 29,
       {{1, father_cells[2]}, {2, father_cells[2]}, {28, father_cells[2]}}},
      {"backf", make<backf>, 20, 0, 29, {{1, backf_cells[2]}, {28, backf_cells[2]}}},
      {"death", make<death>, 200, 100, 29,
       {{1, death_cells[0]}, {2, death_cells[1]}, {27, death_cells[0]}, {28, death_cells[1]}}},
      {"alt2", make<alt2>, 200, stand200, 29,
       {{1, alt2_cells[0]}, {2, alt2_cells[1]}, {28, alt2_cells[1]}}},
      {"upeperobo", make<upeperobo>, 200, stand300, 31,
       {{1, upeperobo_cells[0]}, {2, upeperobo_cells[1]}, {15, upeperobo_cells[0]},
        {16, blank}, {17, upeperobo_cells[0]}, {29, upeperobo_cells[0]}, {30, blank}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::unique_ptr<ENEMY> e = c.build();
    // Each boss starts facing 1, with the player on the floor at x 20.
    place(*e, c.x, c.y, 1, 20, floor_y - 30);
    stage.kill_total = 0;
    step(*e);
    // At 1 hit point a blow of 100 kills at once, and the kill counts immediately.
    e->hp = 1;
    hit(*e, 100);
    EXPECT_EQ(stage.kill_count(), 1);
    // The sound log is cleared so only the dying frames' sounds are counted.
    headless::clear_sound_log();
    ASSERT_NO_FATAL_FAILURE(expect_dying(*e, c.frames, c.images, harmless_by::shot_zero));
    EXPECT_EQ(count_log("play Sound\\nochi00.wav"), 1);
    // Dying plays its one sound and nothing else, and the kill is not counted a second time.
    EXPECT_EQ(headless::sound_log().size(), 1u);
    EXPECT_EQ(stage.kill_count(), 1);
  }
}

TEST_F(LateBosses, EachFightRunsThroughItsPhases) {
  // Stage frames with the boss in the arena, drawn as the game draws it,
  // and the player's blow landing every 40 frames until it is gone; the
  // fixed seed picks its moves.
  const struct {
    const char* name;
    maker build;
    int32_t x, y, blow;
    std::set<int32_t> may_visit;
    std::vector<std::string> sounds;
  } cases[] = {
      {"father", make<father>, 400, stand100, 30, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
       {"Sound\\e_fathersoad.wav", "Sound\\ulvaq09.wav"}},
      {"backf", make<backf>, 20, 0, 90, {0, 1, 2, 3, 4, 5, 10}, {"Sound\\ulvaq09.wav"}},
      {"death", make<death>, 220, 100, 150, {0, 2, 3, 4, 5, 6, 10},
       {"Sound\\e_laser.wav", "Sound\\e_syuri.wav", "Sound\\ulvaq09.wav"}},
      {"alt2", make<alt2>, 220, stand200, 40, {0, 1, 2, 3, 10}, {}},
      {"upeperobo", make<upeperobo>, 200, stand300, 20, {0, 1, 2, 10}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::unique_ptr<ENEMY> e = c.build();
    place(*e, c.x, c.y, 0, 20, 20);
    // The random source is rewound for each boss, so every fight replays the same moves.
    rewind_random();
    stage.kill_total = 0;
    std::vector<int32_t> states{e->state};
    std::vector<int32_t> hp_at_entry{e->hp};
    int32_t frames = 0;
    for (; frames < 6000 && e->alive == 1; ++frames) {
      // A blow lands on every 40th frame, placed 5 px inside the boss's top-left corner.
      fight_frame(*e, frames % 40 == 0, test_shot(2, e->x + 5, e->y + 5, 30, c.blow));
      // Only state changes are recorded, together with the hit points on entering each state.
      if (e->state != states.back()) {
        states.push_back(e->state);
        hp_at_entry.push_back(e->hp);
      }
    }
    EXPECT_EQ(e->alive, 0) << "still fighting after " << frames << " frames";
    EXPECT_EQ(states.back(), 10);
    EXPECT_EQ(stage.kill_count(), 1);
    EXPECT_EQ(count_log("play Sound\\nochi00.wav"), 1);
    for (const std::string& sound : c.sounds) EXPECT_GE(count_log("play " + sound), 1) << sound;
    std::set<int32_t> visited(states.begin(), states.end());
    // Every state visited must be one the row allows, and at least four distinct ones must appear.
    EXPECT_TRUE(std::includes(c.may_visit.begin(), c.may_visit.end(), visited.begin(),
                              visited.end()));
    EXPECT_GE(visited.size(), 4u);
    const std::string name = c.name;
    for (std::size_t i = 1; i < states.size(); ++i) {
      const int32_t s = states[i];
      if (name == "father") {
        // The three cuts are the quick ones from half the hit points on.
        if (s == 4 || s == 5) {
          EXPECT_GT(hp_at_entry[i], 500);
        }
        if (s == 8 || s == 9) {
          EXPECT_LE(hp_at_entry[i], 500);
        }
      }
      if (name == "backf" && s >= 2 && s <= 5) {
        // After each attack the next attack state must differ from it. Other states may come
        // between them.
        for (std::size_t k = i + 1; k < states.size(); ++k) {
          if (states[k] >= 2 && states[k] <= 5) {
            EXPECT_NE(states[k], s) << "an attack twice in a row";
            break;
          }
        }
      }
      // A chase is followed by the dart and then the spin, whenever two more states were recorded.
      if (name == "death" && s == 5 && i + 2 < states.size()) {
        EXPECT_EQ(states[i + 1], 6);
        EXPECT_EQ(states[i + 2], 4);
      }
      // Rest and script in turn for as long as it lives.
      if (name == "upeperobo" && s != 10) {
        // The state list begins with the placement state, 0. So odd entries must be the rest and
        // even entries the script, until state 10.
        EXPECT_EQ(s, i % 2 == 1 ? 1 : 2);
      }
    }
  }
}

}  // namespace
