// The hero's double, the final boss with its side parts, and the parents,
// fought in a walled 640x480 room with the player placed: their choices at
// the band edges (the kit's random source primed to give the value a row
// needs), the phases at their hit-point thresholds with their cut-ins, the
// shots of the key states (kind, frame, point, angle), the steered shots
// left alone once their slot no longer holds them, the contact that only
// charges switch on, and each one's dying and kill.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "actors/angles.h"
#include "enemies/dulvaq2.h"
#include "enemies/dulvaq_l.h"
#include "enemies/dulvaq_r.h"
#include "enemies/ererere.h"
#include "enemies/mandf.h"
#include "fixtures/boss_bench.h"
#include "fixtures/enemy_maker.h"
#include "platform/headless.h"

namespace {

using angles::pi;
using angles::two_pi;

// Cell groups that the tests compare each enemy's shown image against, indexed by cell: three
// sheets for the double, then the final boss and its explosion, the two side parts and the
// parents.
constexpr image_group run_cells = images("Image\\ulvaq01.png");
constexpr image_group swing_cells = images("Image\\ulvaq02.png");
constexpr image_group turn_cells = images("Image\\ulvaq03.png");
constexpr image_group boss_cells = images("Image\\dulvaq.png");
constexpr image_group explosion_cells = images("Image\\efect35.png");
constexpr image_group left_part_cells = images("Image\\dulvaq_l.png");
constexpr image_group right_part_cells = images("Image\\dulvaq_r.png");
constexpr image_group pair_cells = images("Image\\mandf.png");

// Every placement is measured from the floor at 450. A 30 px body stands at y 420, so its centre
// is at y 435, the value every aim below uses for the player. A body 150 px tall, such as the
// parents, stands at y 300.
constexpr int32_t floor_y = test_stage::floor_y;  // 450
constexpr int32_t stand30 = floor_y - 30;
constexpr int32_t stand150 = floor_y - 150;

// The fixture that every test here uses. Its helpers place an enemy and the player, step frames,
// prime random draws and record each shot fired. foreign_shot adds a slot filler for checking that
// steered shots are let go.
class FinaleBosses : public boss_bench {
 protected:
  // A shot of a kind nobody here fires, put into a slot a boss kept.
  static shot foreign_shot() {
    // Kind 8 at (5, 5), age 1, angle 2.5. Tests put this into a slot after a boss's own shot has
    // ended there, then check that x, y and angle still hold these values, which shows the boss no
    // longer writes to that slot.
    shot s = test_shot(8, 5, 5, 10, 1);
    s.age = 1;
    s.angle = 2.5;
    return s;
  }
};

// One row per enemy, each checked by expect_built_constants against a newly made instance. The
// third column is the starting hit points that the threshold rows below count down from, such as
// 7000 for the final boss, whose last phase starts at 2332.
TEST_F(FinaleBosses, ConstantTable) {
  const built_constants cases[] = {
      {"ererere", make<ererere>, 3000, 30, 30, 10, 200, 0, 0, 0, {}},
      {"dulvaq2", make<dulvaq2>, 7000, 200, 200, 30, 1000, 8, 1, 30, {{7, 0}, {8, 2}}},
      {"dulvaq_l", make<dulvaq_l>, 800, 100, 100, 45, 50, 8, 1, 45, {{8, 2}}},
      {"dulvaq_r", make<dulvaq_r>, 800, 100, 100, 45, 50, 8, 1, 45, {{8, 2}}},
      {"mandf", make<mandf>, 4000, 100, 150, 30, 400, 1, 0, 30, {}},
  };
  for (const built_constants& c : cases) expect_built_constants(c);
}

// ---- the hero's double ----

TEST_F(FinaleBosses, DoubleChoosesByDistanceAtTheBandEdges) {
  // The double stands at x 300 (centre 315); the player's centre is d
  // away, level with it or 120 px higher.
  const struct {
    int32_t d;
    int side;  // 1 right, -1 left
    bool higher;
    int r;
    int32_t state;
  } cases[] = {
      {301, 1, false, 59, 3},  {301, -1, false, 60, 9}, {301, 1, true, 94, 7},
      {301, 1, false, 95, 6},  {300, 1, false, 49, 3},  {300, 1, false, 94, 5},
      {151, -1, false, 93, 6}, {150, 1, false, 19, 6},  {150, 1, false, 20, 4},
      {76, 1, false, 85, 7},   {75, 1, false, 24, 4},   {75, 1, true, 25, 3},
      {50, 1, true, 69, 5},    {49, 1, false, 100, 9},  {49, 1, true, 69, 8},
      {49, 1, true, 70, 3},    {49, -1, true, 79, 4},   {49, 1, true, 84, 5},
      {49, 1, true, 89, 6},    {49, 1, true, 90, 7},    {0, 1, false, 0, 4},
  };
  // The rows sit on both sides of each edge. At 301 px a draw of 59 still gives state 3, and at
  // 300 px a draw of 49 does. Under 50 px, a player 120 px higher uses a table of its own cuts: 69
  // gives 8 and 70 gives 3.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "d " << c.d << " side " << c.side << " higher "
                                    << c.higher << " r " << c.r);
    ererere e;
    // The double starts facing away from the player: side 1 gives 1 - 1 = 0 and side -1 gives 1 -
    // 0 = 1, so the facing check proves it turned. The player's x is 300 + side x d, and both
    // bodies are 30 px wide, so d is also the gap between their centres.
    place_in_state(e, 2, 300, stand30, 1 - (c.side + 1) / 2, 300 + c.side * c.d,
                   c.higher ? stand30 - 120 : stand30);
    // The next draw up to 100 answers r, which pins each row to one band.
    prime({{100, c.r}});
    step(e);
    EXPECT_EQ(e.state, c.state);
    EXPECT_EQ(e.state_timer, 0);
    // param_a keeps the measured centre gap. At d 0 the centres coincide, and the expected facing
    // is left, since only a strictly positive gap to the right gives 1.
    EXPECT_EQ(e.param_a, c.d);
    // Facing the player: right only when its centre is strictly to the right.
    EXPECT_EQ(e.facing, c.side == 1 && c.d > 0 ? 1 : 0);
  }
}

// The special move, state 14, overrides the choice at most twice. The first time needs 2000 hit
// points or fewer. The second needs 999 or fewer once param_b shows one was made. Rows at 1000
// with one made, or with two made, fall back to the normal choice.
TEST_F(FinaleBosses, DoubleSpecialMoveOverridesTheChoiceTwice) {
  const struct {
    int32_t hp, specials_made;
    bool special;
  } cases[] = {
      {2001, 0, false}, {2000, 0, true}, {999, 0, true},
      {1000, 1, false}, {999, 1, true},  {500, 2, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "hp " << c.hp << " after " << c.specials_made);
    ererere e;
    // The player at 601 is 301 px to the right, so without the special the primed 0 gives state 3
    // and a gap of 301, as in the first distance row.
    place_in_state(e, 2, 300, stand30, 1, 601, stand30);
    e.hp = c.hp;
    e.param_b = c.specials_made;
    prime({{100, 0}});
    step(e);
    EXPECT_EQ(e.state, c.special ? 14 : 3);
    // The special leaves param_a at 0 instead of the gap, which tells the two outcomes apart.
    EXPECT_EQ(e.param_a, c.special ? 0 : 301);
  }
}

TEST_F(FinaleBosses, DoubleSpecialMove) {
  ererere e;
  // It faces right with the player 400 px to its left. The move first turns toward the player,
  // then backs away from it.
  place_in_state(e, 14, 500, stand30, 1, 100, stand30);
  // The first frame faces the player, then it backs off 25 px a frame to the wall.
  step(e);
  EXPECT_EQ(e.facing, 0);
  // Backing off means moving right here: 500 + 25 = 525.
  EXPECT_EQ(e.x, 525);
  EXPECT_EQ(e.image, turn_cells[0]);
  run(e, 3);
  EXPECT_EQ(e.x, 600);
  step(e);
  // 600 + 25 would pass 610, the last x a 30 px body fits at in the 640 px room, so this step is
  // cut to 10 px.
  EXPECT_EQ(e.x, 610);
  // No hit lands while it lasts.
  hit(e, 100);
  EXPECT_EQ(e.hp, 3000);
  EXPECT_EQ(e.blink, 1);
  run_to_count(e, 20);
  EXPECT_EQ(e.image, swing_cells[3]);

  run_to_count(e, 29);
  // Snapshots the stage so that expect_cutin can tell whether the next frame showed a cut-in.
  const cutin_check check(stage);
  step(e);  // frame 30: the cut-in, then the great blade before it
  expect_cutin(check, true);
  ASSERT_EQ(fired.size(), 1u);
  const fired_shot blade = fired[0];
  EXPECT_EQ(blade.kind, 106);
  EXPECT_EQ(blade.power, 30);
  // Worked example: after the turn, facing is 0 and the body sits at 610, so its centre x is 625
  // and the blade's x is 625 + 600 x 0 - 600 = 25. Facing right, the same sum gives 625.
  EXPECT_EQ(blade.x, 625 - 600);  // its centre x + 600 x facing - 600
  // The blade's y is the centre y, 435, raised by 120.
  EXPECT_EQ(blade.y, 435 - 120);
  EXPECT_EQ(blade.angle, 0.0);

  // Held before it while it lives, following the body.
  run_to_count(e, 60);
  // Moving the body 10 px left by hand shows that the blade is placed from the body each frame:
  // its x follows to 15.
  e.x -= 10;
  step(e);
  EXPECT_EQ(e.shots[blade.slot].x, 15.0);
  EXPECT_EQ(e.image, swing_cells[1]);
  // The blade ends itself at age 91 (frame 120); the slot is then left as
  // it is, free or taken by another kind.
  run_to_count(e, 119);
  EXPECT_EQ(e.shots[blade.slot].kind, 106);
  // At count 120 the blade's own age of 91 ends it and frees the slot.
  step(e);
  EXPECT_EQ(e.shots[blade.slot].kind, shot::free_kind);
  step(e);
  // One frame after the slot is freed, x and angle read 0, so the body no longer writes to the
  // slot once its kind is not 106.
  EXPECT_EQ(e.shots[blade.slot].x, 0.0);
  EXPECT_EQ(e.shots[blade.slot].angle, 0.0);
  // A slot reused by another kind must also be left as it is for the rest of the move.
  e.shots[blade.slot] = foreign_shot();
  run_to_count(e, 149);
  EXPECT_EQ(e.shots[blade.slot].x, 5.0);
  EXPECT_EQ(e.shots[blade.slot].y, 5.0);
  EXPECT_EQ(e.shots[blade.slot].angle, 2.5);
  // At count 150 the move ends. The double goes back to choosing in state 2, param_b is raised to
  // 1, and the blade is still the only shot fired.
  step(e);
  EXPECT_EQ(e.state, 2);
  EXPECT_EQ(e.param_b, 1);
  EXPECT_EQ(fired.size(), 1u);
}

// In each row, placed lists where the slot must be after given frames. last_placed is the frame up
// to which the move would go on placing it.
TEST_F(FinaleBosses, DoubleSwordArcEndsWithTheSword) {
  // The sword of kind 19 lives 24 frames; the slot is placed only while it
  // holds the sword. Standing at x 300, y 420.
  const struct {
    const char* name;
    int32_t state, facing, fire_frame, last_placed;
    std::vector<std::pair<int32_t, std::pair<double, double>>> placed;  // after frame n
  } cases[] = {
      {"ground slash facing right", 7, 1, 1, 32,
       {{1, {320, 320}}, {7, {320, 320}}, {13, {330, 335}}, {19, {340, 350}}, {23, {340, 350}}}},
      {"ground slash facing left", 7, 0, 1, 32,
       {{1, {210, 320}}, {8, {210, 320}}, {13, {200, 335}}, {18, {190, 350}}}},
      {"jump slash", 5, 1, 17, 48, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ererere e;
    // The player stands 300 px away on the side the double faces, so no turn changes the arc.
    place_in_state(e, c.state, 300, stand30, c.facing, c.facing == 1 ? 600 : 0, stand30);
    run(e, c.fire_frame);
    const std::vector<fired_shot> swords = fired_of(19);
    ASSERT_EQ(swords.size(), 1u);
    EXPECT_EQ(swords[0].frame, c.fire_frame);
    EXPECT_EQ(swords[0].power, 40);
    // The sword's angle field equals the facing, 1 or 0.
    EXPECT_EQ(swords[0].angle, c.facing);
    const int32_t slot = swords[0].slot;
    // Steps to each listed frame and checks the slot there. For example, facing right the sword
    // stays at (320, 320) through frame 7, then is at (330, 335) by frame 13 and (340, 350) by
    // frame 19.
    for (const auto& [after, at] : c.placed) {
      while (frame < after) step(e);
      EXPECT_EQ(e.shots[slot].x, at.first) << "after frame " << after;
      EXPECT_EQ(e.shots[slot].y, at.second) << "after frame " << after;
    }
    while (frame < c.fire_frame + 22) step(e);
    EXPECT_EQ(e.shots[slot].kind, 19);
    step(e);
    EXPECT_EQ(e.shots[slot].kind, shot::free_kind) << "gone at age 24";
    // Fills the freed slot with another kind and runs on to last_placed, which checks that the
    // double stops writing to the slot as soon as its sword is gone.
    e.shots[slot] = foreign_shot();
    while (frame < c.last_placed) step(e);
    EXPECT_EQ(e.shots[slot].x, 5.0);
    EXPECT_EQ(e.shots[slot].y, 5.0);
  }
}

// The rows sit at the turn and hop edges. Within 150 px a turn draw of 29 turns it and 30 does
// not; beyond 150 px the cut is at 70. Only when it does not turn within 150 px does a second draw
// of 0 make it hop.
TEST_F(FinaleBosses, DoubleBoomerangTurnsHopsAndEndsInsideItsSheet) {
  const struct {
    int32_t d;
    int turn_draw, hop_draw;
    bool turned, hopped;
  } cases[] = {
      {150, 29, 1, true, false},
      {150, 30, 0, false, true},
      {151, 69, 1, true, false},
      {151, 70, 1, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "d " << c.d << " draws " << c.turn_draw << ", "
                                    << c.hop_draw);
    ererere e;
    place_in_state(e, 9, 300, stand30, 1, 300 + c.d, stand30);
    // Two draws, in order: one up to 100 for the turn, then one up to 1 for the hop.
    prime({{100, c.turn_draw}, {1, c.hop_draw}});
    step(e);
    EXPECT_EQ(e.param_a, c.d);
    EXPECT_EQ(e.facing, c.turned ? 0 : 1);
    EXPECT_EQ(e.vspeed, c.hopped ? 12 : 0);
    // A hop sets vspeed to 12 and plays this sound once. The hop rows end their checks at this
    // point.
    EXPECT_EQ(count_log("play Sound\\ulvaq03.wav"), c.hopped ? 1 : 0);
    if (c.hopped) continue;
    // Frames 2 to 39 step through the four-cell swing sheet at ten frames a cell: n / 10 gives 0
    // for 2 to 9, 1 for 10 to 19, and up to 3 for 30 to 39.
    for (int32_t n = 2; n <= 39; ++n) {
      step(e);
      ASSERT_EQ(e.image, swing_cells[n / 10]) << "frame " << n;
    }
    // The end comes first: its 40th frame shows the standing cell, never
    // a fifth cell of the four-cell swing sheet.
    step(e);
    EXPECT_EQ(e.image, run_cells[0]);
    EXPECT_EQ(e.state, 2);
    // Exactly one boomerang is thrown, at frame 11, from (295, 415): the centre (315, 435) less 20
    // on each axis. Its angle field is the facing the double kept.
    const std::vector<fired_shot> boomerangs = fired_of(35);
    ASSERT_EQ(boomerangs.size(), 1u);
    EXPECT_EQ(boomerangs[0].frame, 11);
    EXPECT_EQ(boomerangs[0].x, 295);
    EXPECT_EQ(boomerangs[0].y, 415);
    EXPECT_EQ(boomerangs[0].power, 30);
    EXPECT_EQ(boomerangs[0].angle, e.facing);
  }
}

// Each move fires one shot on its first frame, with one sound. The left and right versions differ
// in x and, for the air slash and dash attack, in the angle field's value.
TEST_F(FinaleBosses, DoubleMovesFireTheirShots) {
  const struct {
    const char* name;
    int32_t state, facing;
    // Only the kind, x, y, angle and power of want are compared.
    fired_shot want;
    const char* sound;
  } cases[] = {
      {"ground slash", 7, 1, {1, 0, 19, 320, 320, 1, 40, 0}, "Sound\\ulvaq01.wav"},
      {"rune facing right", 8, 1, {1, 0, 109, 295, 120, 1, 75, 0}, "Sound\\e_gung.wav"},
      {"rune facing left", 8, 0, {1, 0, 109, 265, 120, 1, 75, 0}, "Sound\\e_gung.wav"},
      {"air slash facing right", 11, 1, {1, 0, 54, 330, 385, 1, 10, 0}, "Sound\\ulvaq01.wav"},
      {"air slash facing left", 11, 0, {1, 0, 54, 200, 385, 0, 10, 0}, "Sound\\ulvaq01.wav"},
      {"dash attack facing right", 12, 1, {1, 0, 12, 330, 405, 3, 10, 0}, "Sound\\ulvaq01.wav"},
      {"dash attack facing left", 12, 0, {1, 0, 12, 300, 405, 2, 10, 0}, "Sound\\ulvaq01.wav"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ererere e;
    place_in_state(e, c.state, 300, stand30, c.facing, c.facing == 1 ? 600 : 0, stand30);
    step(e);
    ASSERT_EQ(fired.size(), 1u);
    const fired_shot& got = fired[0];
    EXPECT_EQ(got.kind, c.want.kind);
    // A tolerance is used because the air slash's point is computed on a circle.
    EXPECT_NEAR(got.x, c.want.x, 1e-6);
    EXPECT_NEAR(got.y, c.want.y, 1e-6);
    EXPECT_EQ(got.angle, c.want.angle);
    EXPECT_EQ(got.power, c.want.power);
    EXPECT_EQ(count_log(std::string("play ") + c.sound), 1);
  }
  {
    SCOPED_TRACE("the rune stands where it rose, and the double chooses after 50 frames");
    ererere e;
    place_in_state(e, 8, 300, stand30, 1, 600, stand30);
    // The rune stays at x 295 for 49 frames, and the double leaves state 8 on the 50th frame.
    run(e, 49);
    EXPECT_EQ(e.shots[0].kind, 109);
    EXPECT_EQ(e.shots[0].x, 295);
    EXPECT_EQ(e.state, 8);
    step(e);
    EXPECT_EQ(e.state, 2);
  }
  {
    SCOPED_TRACE("the air slash circles its centre once in 18 frames");
    ererere e;
    place_in_state(e, 11, 300, stand30, 1, 600, stand30);
    // Worked example: the slash starts at x 330, the centre 315 less 50 plus a radius of 65. After
    // 9 more frames the angle reaches pi and the slash is at x 315 - 50 - 65 = 200, y 435 - 50 =
    // 385, which is also where the left-facing slash starts.
    run(e, 10);  // a = 9 x 2pi / 18: the far side
    EXPECT_NEAR(e.shots[0].x, 300 + 15 - 50 - 65, 1e-6);
    EXPECT_NEAR(e.shots[0].y, 420 + 15 - 50, 1e-6);
  }
}

TEST_F(FinaleBosses, DoubleRunsThenChoosesOrCastsTheRune) {
  {
    SCOPED_TRACE("the player far away: 21 frames of running");
    ererere e;
    place(e, 300, stand30, 1, 600, stand30);
    // place leaves it in its opening state; one step lands it and enters running, state 1.
    step(e);  // lands
    ASSERT_EQ(e.state, 1);
    const int32_t x0 = e.x;
    for (int32_t n = 1; n <= 20; ++n) {
      step(e);
      // Running shows three cells for three frames each: frames 1 to 3 show cell 0, 4 to 6 cell 1,
      // 7 to 9 cell 2, and from frame 10 the cycle repeats.
      ASSERT_EQ(e.image, run_cells[((n - 1) / 3) % 3]) << "frame " << n;
    }
    EXPECT_EQ(e.state, 1);
    step(e);
    EXPECT_EQ(e.state, 2);
    // 84 px over the 21 running frames, 4 px a frame.
    EXPECT_EQ(e.x, x0 + 84);
  }
  {
    SCOPED_TRACE("the player right above: the rune at once");
    ererere e;
    // A player 10 px to the right and 100 px up counts as right above, and the run gives way to
    // the rune, state 8, on its first frame.
    place_in_state(e, 1, 300, stand30, 1, 310, stand30 - 100);
    step(e);
    EXPECT_EQ(e.state, 8);
  }
  {
    SCOPED_TRACE("a wall turns it and ends the run");
    ererere e;
    // From 608 the next step would pass 610, so the x is clamped there, and in that one frame it
    // turns left and goes to choosing.
    place_in_state(e, 1, 608, stand30, 1, 0, stand30);
    step(e);
    EXPECT_EQ(e.x, 610);
    EXPECT_EQ(e.facing, 0);
    EXPECT_EQ(e.state, 2);
  }
}

// Dash rows draw at frame 17 and leap rows at frame 18. The draw up to 2 picks what comes next:
// after a dash, 0, 1 and 2 give 2, 12 and 15; after a leap, 1 and 2 give 11 and 7, while 0 keeps
// it in the air.
TEST_F(FinaleBosses, DoubleDashAndLeapEndings) {
  const struct {
    const char* name;
    int32_t state, draw_frame;
    int r;
    int32_t next;
  } cases[] = {
      {"dash, then the choice", 3, 17, 0, 2},
      {"dash, then the dash attack", 3, 17, 1, 12},
      {"dash, then the leap", 3, 17, 2, 15},
      {"leap, then the air slash", 15, 18, 1, 11},
      {"leap, then the ground slash", 15, 18, 2, 7},
      {"leap on to its landing", 15, 18, 0, 15},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ererere e;
    place_in_state(e, c.state, 100, stand30, 1, 600, stand30);
    run(e, c.draw_frame - 1);
    if (c.state == 3) {
      // Sixteen dash frames at 7 px each take x from 100 to 212.
      EXPECT_EQ(e.x, 100 + 7 * 16);
      EXPECT_EQ(e.trail_count, 2) << "the dash's trail keeps two poses";
      EXPECT_EQ(count_log("play Sound\\ulvaq03.wav"), 1);
    }
    prime({{2, c.r}});
    step(e);
    EXPECT_EQ(e.state, c.next);
    if (c.state == 15 && c.next == 15) {
      // A leap that drew 0 lands within 60 frames, then chooses in state 2 with grounded set.
      for (int i = 0; i < 60 && e.state == 15; ++i) step(e);
      EXPECT_EQ(e.state, 2);
      EXPECT_EQ(e.grounded, 1);
    }
  }
}

// ---- the final boss ----

TEST_F(FinaleBosses, FinalBossDecidesAtTheBobsThirtiethFrame) {
  // Spawned where the finale stage puts it, (220, 0); by frame 30 the bob
  // has taken it 50 px down, so its centre is (320, 150).
  const double aim = std::atan2(435.0 - 150.0, 315.0 - 320.0);
  // The rows sit on each edge. At 4665 hit points and below, the curtain outcome also fires 16
  // stars; at 4666 it does not. Draws of 25 to 49 give state 2, 50 to 74 give state 3 and 75 to
  // 100 give state 4. At 2332 the last phase takes over.
  const struct {
    int32_t hp;
    int r;
    int32_t state;
    int curtains, stars;
    bool last_phase;
  } cases[] = {
      {7000, 24, 0, 4, 0, false}, {4666, 0, 0, 4, 0, false}, {4665, 24, 0, 4, 16, false},
      {7000, 25, 2, 0, 0, false}, {7000, 49, 2, 0, 0, false}, {7000, 50, 3, 0, 0, false},
      {7000, 74, 3, 0, 0, false}, {7000, 75, 4, 0, 0, false}, {7000, 100, 4, 0, 0, false},
      {2333, 25, 2, 0, 0, false}, {2332, 25, 5, 0, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "hp " << c.hp << " r " << c.r);
    dulvaq2 e;
    place(e, 220, 0, 1, 300, stand30);
    e.hp = c.hp;
    // After 29 frames of the bob the boss is 50 px down; the 30th frame makes the decision.
    run(e, 29);
    EXPECT_EQ(e.y, 50);
    prime({{100, c.r}});
    const cutin_check check(stage);
    step(e);
    expect_cutin(check, c.last_phase);
    EXPECT_EQ(e.state, c.state);
    EXPECT_EQ(e.image, boss_cells[1]);
    // Entering the last phase puts it back at y 0; the other outcomes leave it at 50 on this
    // frame.
    EXPECT_EQ(e.y, c.last_phase ? 0 : 50);
    if (c.last_phase) {
      // random_up_to(100) still returns the primed r, which shows the last-phase frame took no
      // draw.
      EXPECT_EQ(random_up_to(100), c.r) << "no draw was taken";
    }
    const std::vector<fired_shot> curtains = fired_of(79);
    ASSERT_EQ(static_cast<int>(curtains.size()), c.curtains);
    // The curtains fall in this order: the centre x 320 less 50, less 0, less 100, then plus 50.
    // Each starts 50 px above the room with power 45.
    const double curtain_x[] = {270, 320, 220, 370};
    for (int i = 0; i < c.curtains; ++i) {
      EXPECT_EQ(curtains[i].x, curtain_x[i]);
      EXPECT_EQ(curtains[i].y, -50);
      EXPECT_EQ(curtains[i].power, 45);
      EXPECT_EQ(curtains[i].angle, 1.0);
    }
    const std::vector<fired_shot> stars = fired_of(61);
    ASSERT_EQ(static_cast<int>(stars.size()), c.stars);
    for (int i = 0; i < c.stars; ++i) {
      EXPECT_EQ(stars[i].x, 310);
      EXPECT_EQ(stars[i].y, 140);
      // Sixteen stars pi/8 apart make a full ring that starts at the aim to the player's centre.
      // Each leaves from (310, 140), the body centre less 10 on each axis.
      EXPECT_DOUBLE_EQ(stars[i].angle, aim + i * pi / 8);
      EXPECT_EQ(stars[i].mode, 3);
    }
    if (c.state == 0) {
      // When the bob is kept, the boss rises back to y 0 by frame 49 and stays in state 0.
      run(e, 19);
      EXPECT_EQ(e.y, 0) << "the bob goes on";
      EXPECT_EQ(e.state, 0);
    }
  }
}

TEST_F(FinaleBosses, FinalBossBarrages) {
  // Each barrage starts 50 px below the bob's top, at (220, 50), and ends
  // back at its top in state 0. The player's centre is (315, 435).
  const double aim = std::atan2(435.0 - 150.0, 315.0 - 320.0);
  // per_frame maps each frame to how many shots of kind were fired in it. curtains counts kind 79
  // over the whole barrage.
  const struct {
    const char* name;
    int32_t state, hp, end;
    int32_t kind;
    std::map<int32_t, int> per_frame;  // shots of the kind by frame
    int curtains;
  } cases[] = {
      {"aimed volleys", 2, 7000, 200, 61,
       {{1, 1}, {21, 1}, {41, 1}, {61, 1}, {81, 1}, {101, 1}, {121, 1}, {141, 1}, {161, 1}}, 15},
      {"aimed volleys below two thirds", 2, 4000, 200, 61,
       {{1, 3}, {21, 3}, {41, 3}, {61, 3}, {81, 3}, {101, 3}, {121, 3}, {141, 3}, {161, 3}}, 15},
      {"falling curtain", 3, 7000, 150, 79,
       {{1, 1}, {16, 1}, {31, 1}, {46, 1}, {61, 1}, {76, 1}, {91, 1}, {106, 1}, {121, 1}}, 9},
      {"falling curtain below two thirds", 3, 4000, 150, 79,
       {{1, 2}, {16, 2}, {31, 2}, {46, 2}, {61, 2}, {76, 2}, {91, 2}, {106, 2}, {121, 2}}, 18},
      {"spiral fans", 4, 7000, 330, 61, {}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    dulvaq2 e;
    place(e, 220, 50, 1, 300, stand30);
    e.state = c.state;
    e.hp = c.hp;
    // Any draw up to 30 that a barrage takes answers 7; the curtain x values below hold with this
    // answer.
    prime({{30, 7}});
    run(e, c.end - 1);
    EXPECT_EQ(e.state, c.state);
    step(e);
    // Every barrage ends in bob state 0, with its count at 0 and y back at 0.
    EXPECT_EQ(e.state, 0);
    EXPECT_EQ(e.state_timer, 0);
    EXPECT_EQ(e.y, 0);
    std::map<int32_t, int> want = c.per_frame;
    if (c.state == 4) {
      // The spiral fires 11 stars every 12 frames from frame 1 to frame 229, twenty fans in all,
      // then goes on to its end at 330.
      for (int32_t n = 1; n <= 229; n += 12) want[n] = 11;
    }
    EXPECT_EQ(shots_by_frame(c.kind), want);
    EXPECT_EQ(static_cast<int>(fired_of(79).size()), c.curtains);
  }
  {
    SCOPED_TRACE("the volleys' points and angles");
    dulvaq2 e;
    place(e, 220, 50, 1, 300, stand30);
    e.state = 2;
    e.hp = 4000;
    // 41 frames below two thirds of its hit points: volleys at frames 1, 21 and 41, matching the
    // three sounds checked below.
    run(e, 41);
    const std::vector<fired_shot> stars = fired_of(61);
    ASSERT_GE(stars.size(), 3u);
    EXPECT_EQ(stars[0].x, 310);
    EXPECT_EQ(stars[0].y, 140);
    EXPECT_EQ(stars[0].mode, 4);
    EXPECT_DOUBLE_EQ(stars[0].angle, aim);
    // Below two thirds, a volley is the aim itself, then the aim turned pi/6 one way and then the
    // other, in that order.
    EXPECT_DOUBLE_EQ(stars[1].angle, aim - pi / 6);
    EXPECT_DOUBLE_EQ(stars[2].angle, aim + pi / 6);
    std::vector<double> columns;
    for (const fired_shot& f : fired_of(79)) {
      EXPECT_EQ(f.frame, 41);
      EXPECT_EQ(f.y, -150);
      columns.push_back(f.x);
    }
    // At frame 41 a row of five curtains spans the room from x 0 to x 570, starting 150 px above
    // it.
    EXPECT_EQ(columns, (std::vector<double>{0, 142, 284, 426, 570}));
    EXPECT_EQ(count_log("play Sound\\e_fwave.wav"), 3);
  }
  {
    SCOPED_TRACE("the falling curtain steps left by 85 px, or in pairs by 135");
    for (const int32_t hp : {7000, 4000}) {
      dulvaq2 e;
      place(e, 220, 50, 1, 300, stand30);
      e.state = 3;
      e.hp = hp;
      prime({{30, 7}});
      run(e, 16);
      std::vector<double> xs;
      for (const fired_shot& f : fired_of(79)) {
        EXPECT_EQ(f.y, -150);
        xs.push_back(f.x);
      }
      if (hp == 7000) {
        // At full strength each curtain is one shot, first at 613 and then 85 px left at 528.
        // Below two thirds each is a pair 50 px apart, the pair moving 135 px left each time: 613
        // and 563, then 478 and 428.
        EXPECT_EQ(xs, (std::vector<double>{613, 528}));
      } else {
        EXPECT_EQ(xs, (std::vector<double>{613, 563, 478, 428}));
      }
    }
  }
  {
    SCOPED_TRACE("the spiral turns a tenth of a turn a volley");
    dulvaq2 e;
    place(e, 220, 50, 1, 300, stand30);
    e.state = 4;
    run(e, 13);
    const std::vector<fired_shot> stars = fired_of(61);
    ASSERT_EQ(stars.size(), 22u);
    // The base is the aim from the centre (320, 150) to the player's centre (315, 435).
    const double base = std::atan2(285.0, -5.0);
    EXPECT_DOUBLE_EQ(stars[0].angle, base);
    EXPECT_DOUBLE_EQ(stars[1].angle, base + pi / 8);
    EXPECT_DOUBLE_EQ(stars[2].angle, base - pi / 8);
    // Stars alternate around the base at base + pi/8, base - pi/8 and so on, so star 10 is at base
    // - 5pi/8.
    EXPECT_DOUBLE_EQ(stars[10].angle, base - 5 * pi / 8);
    // The second fan, twelve frames later, is turned by 4pi/20, a tenth of a turn, and is fired in
    // mode 2.
    EXPECT_DOUBLE_EQ(stars[11].angle, base + 4.0 * pi / 20);
    EXPECT_EQ(stars[11].mode, 2);
    EXPECT_EQ(count_log("play Sound\\e_born.wav"), 1);
  }
}

TEST_F(FinaleBosses, FinalBossLastPhaseSweepsWallToWall) {
  // At x 438 facing right the first 5 px step meets the wall at 440.
  const double aim = std::atan2(435.0 - 100.0, 115.0 - 540.0);
  const struct {
    int kind_draw;
    int32_t kind, mode;
    double x, y;
  } cases[] = {
      {0, 76, 0, 490, 50}, {1, 26, 0, 490, 50}, {2, 3, 0, 490, 50},
      {3, 20, 3, 525, 85}, {4, 61, 3, 525, 85}, {5, 61, 3, 525, 85},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind draw " << c.kind_draw);
    dulvaq2 e;
    place(e, 438, 0, 1, 100, stand30);
    e.state = 5;
    stage.background = 1;
    // A draw up to 11 answers 6, and the next draw up to 5, kind_draw, picks the fan's kind. Draws
    // 0 to 2 give kinds 76, 26 and 3 from (490, 50) in mode 0; 3 gives kind 20, and 4 or 5 give
    // kind 61, from (525, 85) in mode 3.
    prime({{11, 6}, {5, c.kind_draw}});
    step(e);
    EXPECT_EQ(e.x, 440);
    EXPECT_EQ(e.facing, 0);
    // Striking the wall changes stage.background from 1 to 7.
    EXPECT_EQ(stage.background, 7);
    EXPECT_EQ(e.param_a, 115 - 540);
    EXPECT_EQ(e.param_b, 435 - 100);
    const std::vector<fired_shot> fan = fired_of(c.kind);
    ASSERT_EQ(fan.size(), 6u);
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(fan[i].x, c.x);
      EXPECT_EQ(fan[i].y, c.y);
      EXPECT_EQ(fan[i].mode, c.mode);
      // Six shots at angle i x aim / 3 spread from 0 to 5/3 of the aim; shot 3 goes exactly along
      // the aim.
      EXPECT_DOUBLE_EQ(fan[i].angle, i * aim / 3);
    }
    // The ring above the body in the same frame, its count at 0.
    const std::vector<fired_shot> ring = fired_of(81);
    // Thirty shots 2pi/30 apart from (525, -15).
    ASSERT_EQ(ring.size(), 30u);
    EXPECT_EQ(ring[0].x, 525);
    EXPECT_EQ(ring[0].y, -15);
    EXPECT_DOUBLE_EQ(ring[29].angle, 29 * pi / 15);
  }
  {
    SCOPED_TRACE("the rings come at counts 0, 30, ... 300 of a 321-frame cycle");
    dulvaq2 e;
    place(e, 220, 0, 1, 100, stand30);
    e.state = 5;
    run(e, 322);
    std::map<int32_t, int> want;
    for (int32_t n = 1; n <= 301; n += 30) want[n] = 30;
    want[322] = 30;
    // Over 322 frames the rings fire at frames 1, 31 and so on up to 301, then again at 322 as the
    // count returns to 0. The second ring is turned 30 x pi/1920, that is pi/64, from the first.
    EXPECT_EQ(shots_by_frame(81), want);
    EXPECT_DOUBLE_EQ(fired_of(81)[30].angle, 30 * pi / 1920);
    EXPECT_EQ(e.state, 5);
  }
}

// Each part spins in, bobs, and fires one volley 30 frames in. bob_length is the number of frames
// between one volley and the next.
TEST_F(FinaleBosses, SidePartsSpinInBobAndFire) {
  const struct {
    const char* name;
    maker build;
    int32_t x;
    int32_t bob_length;
    image_group cells;
    int32_t kind, mode, count;
    double at_x, at_y;
    double aim;
  } cases[] = {
      {"dulvaq_l: a ring of eight", make<dulvaq_l>, 540, 200, left_part_cells, 61, 3, 8, 580, 90,
       std::atan2(435.0 - 100.0, 315.0 - 590.0)},
      {"dulvaq_r: one dark ball", make<dulvaq_r>, 0, 210, right_part_cells, 78, 4, 1, 0, 50,
       std::atan2(435.0 - 100.0, 315.0 - 50.0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::unique_ptr<ENEMY> e = c.build();
    place(*e, c.x, 0, 1, 300, stand30);
    // Starts a 60-frame spin-in counted down in param_a, which reads 59 after the first step.
    e->set_params(60, 0);  // as the stage brings a pair in
    step(*e);
    EXPECT_EQ(e->param_a, 59);
    run(*e, 18);
    EXPECT_EQ(e->y, 50);
    // By frame 19 the part is 50 px down and shows cell 1.
    EXPECT_EQ(e->image, c.cells[1]);
    run(*e, 11);
    EXPECT_EQ(e->image, c.cells[0]) << "the volley frame shows cell 0";
    std::vector<fired_shot> volley = fired;
    ASSERT_EQ(static_cast<int>(volley.size()), c.count);
    for (int k = 0; k < c.count; ++k) {
      EXPECT_EQ(volley[k].frame, 30);
      EXPECT_EQ(volley[k].kind, c.kind);
      EXPECT_EQ(volley[k].mode, c.mode);
      EXPECT_EQ(volley[k].power, 45);
      // The left part at x 540 has its centre at (590, 100) and fires from 10 px above and left of
      // it. The right part at x 0 fires from (0, 50). Both aim from their centres to the player.
      EXPECT_EQ(volley[k].x, c.at_x);
      EXPECT_EQ(volley[k].y, c.at_y);
      // The left part's eight shots are pi/4 apart, a full ring starting at the aim.
      EXPECT_DOUBLE_EQ(volley[k].angle, c.aim + k * pi / 4);
    }
    run(*e, 30);
    EXPECT_EQ(e->param_a, 0) << "the spin-in is over after 60 frames";
    EXPECT_EQ(e->y, 0);
    while (frame < 30 + c.bob_length - 1) step(*e);
    EXPECT_EQ(static_cast<int>(fired.size()), c.count);
    step(*e);
    EXPECT_EQ(static_cast<int>(fired.size()), 2 * c.count) << "the next bob's volley";
  }
}

// ---- the parents ----

TEST_F(FinaleBosses, ParentsChooseFromTheRollUntilBelowHalf) {
  const struct {
    int32_t hp;
    int r;
    int32_t state;
  } cases[] = {
      {4000, 0, 1},   {4000, 100, 1}, {4000, 101, 2}, {4000, 500, 2},  {4000, 501, 4},
      {4000, 600, 4}, {4000, 601, 5}, {4000, 700, 5}, {4000, 701, 6},  {4000, 900, 6},
      {4000, 901, 7}, {4000, 1100, 7}, {2000, 101, 2}, {1999, 101, 11},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "hp " << c.hp << " r " << c.r);
    mandf e;
    // With state_timer at 29, the next step is the one that the walk test below shows ending in a
    // choice.
    place_in_state(e, 1, 400, stand150, 0, 100, stand30);
    e.hp = c.hp;
    e.param_a = 1;
    e.state_timer = 29;
    // The cuts: up to 100 gives state 1, 101 to 500 state 2, 501 to 600 state 4, 601 to 700 state
    // 5, 701 to 900 state 6, and 901 to 1100 state 7. With 1999 hit points, the draw 101 gives
    // state 11 with a cut-in; with 2000 it still gives 2.
    prime({{1100, c.r}});
    const cutin_check check(stage);
    step(e);
    expect_cutin(check, c.state == 11);
    EXPECT_EQ(e.state, c.state);
    EXPECT_EQ(e.state_timer, 0);
  }
}

TEST_F(FinaleBosses, ParentsWalkOrJumpBeforeChoosing) {
  {
    SCOPED_TRACE("walking 29 frames toward the player");
    mandf e;
    place_in_state(e, 1, 400, stand150, 1, 100, stand30);
    // A draw up to 1 that answers 1 means no jump; the jump case below answers 0.
    prime({{1, 1}});
    for (int32_t n = 1; n <= 29; ++n) {
      step(e);
      // Two walk cells switched every three frames: (n / 3) % 2 gives 0 for frames 1 and 2, 1 for
      // frames 3 to 5, and 0 again for 6 to 8.
      ASSERT_EQ(e.image, pair_cells[(n / 3) % 2]) << "frame " << n;
    }
    EXPECT_EQ(e.facing, 0);
    // 5 px a frame toward the player at x 100: 400 - 145 = 255.
    EXPECT_EQ(e.x, 400 - 29 * 5);
    EXPECT_EQ(e.state_timer, 29);
    step(e);
    EXPECT_EQ(e.state_timer, 0) << "the choice";
  }
  {
    SCOPED_TRACE("a jump: 9 px back a frame in the air, the count held");
    mandf e;
    place_in_state(e, 1, 400, stand150, 1, 100, stand30);
    prime({{1, 0}});
    step(e);
    EXPECT_EQ(e.state, 0);
    EXPECT_EQ(e.state_timer, 1);
    step(e);
    // In its first air frame it moved 9 px right, away from the player at 100.
    EXPECT_EQ(e.x, 409);
    for (int i = 0; i < 60 && e.state == 0; ++i) step(e);
    EXPECT_EQ(e.state, 1);
    // The count stays at 1 through the flight, and landing returns it to state 1 with that count.
    EXPECT_EQ(e.state_timer, 1);
    EXPECT_EQ(e.facing, 0) << "no new facing after landing";
  }
  {
    SCOPED_TRACE("a wall ends the walk with the choice in the same frame");
    mandf e;
    // From x 3 facing left, a 5 px step would reach -2, so it stops at 0 and turns. The second
    // draw, 150 up to 1100, then picks state 2 in the same frame.
    place_in_state(e, 1, 3, stand150, 0, 0, stand30);
    prime({{1, 1}, {1100, 150}});
    step(e);
    EXPECT_EQ(e.x, 0);
    EXPECT_EQ(e.facing, 1);
    EXPECT_EQ(e.state, 2);
  }
}

TEST_F(FinaleBosses, ParentsHurtOnTouchOnlyWhileCharging) {
  // From x 400 facing the player on its left, the 30 px run meets the wall
  // in its 14th frame; the next frame is frame 101.
  const struct {
    const char* name;
    int32_t hp;
    // first_contact and last_contact bound the frames in which shots[0].active is 1. end is the
    // frame in which it leaves for a state below 2.
    int32_t first_contact, last_contact, end;
    int drops;
  } cases[] = {
      {"charges", 4000, 201, 350, 431, 2},
      {"charges at half strength", 2000, 181, 300, 381, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    mandf e;
    place_in_state(e, 4, 400, stand150, 1, 100, stand30);
    e.hp = c.hp;
    // At 2000 hit points or fewer, the first frame only switches to state 8 and clears its count.
    if (c.hp <= 2000) {
      step(e);
      EXPECT_EQ(e.state, 8);
      EXPECT_EQ(e.state_timer, 0);
      EXPECT_EQ(e.facing, 1) << "nothing else in that frame";
    }
    run(e, 14);
    // The run is 30 px a frame: 13 frames leave it at 10, and the 14th reaches 0, where the count
    // jumps to 100.
    EXPECT_EQ(e.x, 0);
    EXPECT_EQ(e.state_timer, 100);
    step(e);
    EXPECT_EQ(e.facing, 1);
    EXPECT_EQ(count_log("play Sound\\e_fathersoad.wav"), 1);
    // A full-strength charge drops pillars, with one e_shot sound at frame 101; at half strength
    // none drop.
    EXPECT_EQ(count_log("play Sound\\e_shot.wav"), c.drops > 0 ? 1 : 0);
    for (int32_t n = 102; n <= c.end; ++n) {
      // The player is moved into the body at frame 150, before any contact window, and again 5
      // frames into the window. Only the second costs 30 hit points.
      if (n == 150 || n == c.first_contact + 5) {
        // The player stands in the body: only a charge's frame hurts.
        player.x = e.x + 35;
        player.y = e.y + 60;
        player.blink = 0;
        const int32_t before = player.hp;
        step(e);
        EXPECT_EQ(before - player.hp, n == 150 ? 0 : 30) << "frame " << n;
        // The player's hit points, place and blink are then restored, with blink set to
        // untouchable, so no other frame of the loop can hurt it and skew the next comparison.
        player.hp = before;
        player.x = 100;
        player.y = stand30;
        player.blink = untouchable;
      } else {
        step(e);
      }
      const bool charging = n >= c.first_contact && n <= c.last_contact;
      // The contact switch is 1.0 exactly from first_contact to last_contact, checked frame by
      // frame.
      ASSERT_EQ(e.shots[0].active, charging ? 1.0 : 0.0) << "frame " << n;
      // Checks on every frame that the charge ends exactly at end and not before.
      ASSERT_EQ(e.state < 2, n == c.end) << "frame " << n;
    }
    EXPECT_EQ(e.state_timer, 0);
    const std::vector<fired_shot> pillars = fired_of(48);
    ASSERT_EQ(static_cast<int>(pillars.size()), c.drops);
    for (const fired_shot& p : pillars) {
      // Pillars fall from (90, 120), 300 px above a standing 30 px body, each with power 45.
      EXPECT_EQ(p.x, 90);
      EXPECT_EQ(p.y, stand30 - 300);
      EXPECT_EQ(p.power, 45);
    }
  }
}

// The turning circle's growing scales are whole-number quotients, all 0
// before their ends: it shows only in the frames a charge hurts on touch.
TEST_F(FinaleBosses, ParentsCircleShowsOnlyWhileTheTouchIsOn) {
  // The circle is cell 5 of the father sheet. Its handle is swapped for an empty 100 x 100 image,
  // and with the body hidden by blink 2, any counted draw call comes from the circle.
  const size_t circle = static_cast<size_t>(images("Image\\father.png").first + 5);
  const kit_handle kept = image_handles[circle];
  image_handles[circle] = make_empty_image(100, 100, 0);
  const struct {
    const char* name;
    int32_t state, timer;
    bool touching;
    int64_t draws;
  } rows[] = {
      {"after the leaps", 2, 115, false, 0},  {"before the charge's dashes", 4, 150, false, 0},
      {"a charge's dash", 4, 220, true, 1},   {"before the half-strength dashes", 8, 150, false, 0},
      {"a half-strength dash", 8, 200, true, 1},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    mandf e;
    place_in_state(e, row.state, 400, stand150, 1, 100, stand30);
    e.state_timer = row.timer;
    e.blink = 2;  // the body hidden
    // The rows that draw differ from the rows that don't only in this contact switch, the count
    // being in the same range.
    e.shots[0].active = row.touching ? 1 : 0;
    const int64_t before = headless::draw_calls();
    e.draw();
    EXPECT_EQ(headless::draw_calls() - before, row.draws);
  }
  // The original handle is put back so the swap does not reach other tests.
  image_handles[circle] = kept;
}

TEST_F(FinaleBosses, ParentsMothersLeapsCircleWhereThePlayerStood) {
  mandf e;
  place_in_state(e, 2, 400, stand150, 0, 100, stand30);
  run(e, 59);
  // After 59 frames, param_a and param_b hold the player's position at that time, 100 and 420,
  // with no carry yet.
  EXPECT_EQ(e.param_a, 100);
  EXPECT_EQ(e.param_b, stand30);
  EXPECT_EQ(e.carry_dx, 0);
  // The points: 210 px around (recorded x + the player's width - 50,
  // recorded y + the player's height - 75), from a quarter turn back.
  const std::vector<std::pair<int32_t, std::pair<int32_t, int32_t>>> points{
      {60, {80, 165}}, {70, {290, 375}}, {80, {80, 585}}, {95, {-68, 226}}};
  for (const auto& [after, at] : points) {
    while (frame < after) step(e);
    // Worked example: the centre is (80, 375), from 100 + 30 - 50 and 420 + 30 - 75. At frame 60,
    // a quarter turn back, the point is 210 above the centre, (80, 165). Ten frames later it is at
    // (290, 375), then (80, 585): a quarter turn every ten frames.
    EXPECT_EQ(e.carry_dx, at.first) << "after frame " << after;
    EXPECT_EQ(e.carry_dy, at.second) << "after frame " << after;
  }
  run(e, 4);
  const std::vector<fired_shot> stars = fired_of(18);
  ASSERT_EQ(stars.size(), 8u);
  // Eight stars come every five frames, from frame 64 to 99. The first leaves from (120, 230), the
  // carried point plus (40, 65). Its angle is the aim from the carried point plus (50, 75) to the
  // player's centre (115, 435).
  EXPECT_EQ(stars[0].frame, 64);
  EXPECT_EQ(stars[0].x, 80 - 10 + 50);
  EXPECT_EQ(stars[0].y, 165 - 10 + 75);
  EXPECT_DOUBLE_EQ(stars[0].angle, std::atan2(stand30 + 15 - 75 - 165.0, 100 + 15 - 50 - 80.0));
  EXPECT_EQ(stars[7].frame, 99);
  EXPECT_EQ(e.trail_count, 5);
  EXPECT_EQ(count_log("play Sound\\e_agra2.wav"), 8);
  run(e, 21);
  // By frame 120 it is walking again in state 1 and the carry offsets are cleared.
  EXPECT_EQ(e.state, 1);
  EXPECT_EQ(e.carry_dx, 0);
  EXPECT_EQ(e.carry_dy, 0);
}

TEST_F(FinaleBosses, ParentsFansAndSpreads) {
  const struct {
    const char* name;
    int32_t state, hp;
    int jump_draws;  // the frame-21 draws, all 1: no jump
    int32_t end;
    std::map<int32_t, int> per_frame;
  } cases[] = {
      {"rings of fans", 6, 4000, 2, 81, {{41, 50}}},
      {"rings of fans at half strength", 6, 2000, 2, 101, {{41, 50}, {71, 50}}},
      {"aimed spreads, four rounds", 7, 4000, 1, 261, {}},
      {"aimed spreads at half strength", 7, 2000, 1, 261, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    mandf e;
    place_in_state(e, c.state, 400, stand150, 1, 100, stand30);
    e.hp = c.hp;
    // After 20 frames, the next frame takes the jump draws primed below.
    run(e, 20);
    if (c.jump_draws == 2) {
      prime({{1, 1}, {1, 1}});
    } else {
      prime({{1, 1}});
    }
    run(e, c.end - 21);
    EXPECT_EQ(e.state, c.state);
    step(e);
    // Both barrages end straight in state 1 with the count at 0.
    EXPECT_EQ(e.state, 1) << "handed to gravity, it lands at once";
    EXPECT_EQ(e.state_timer, 0);
    std::map<int32_t, int> want = c.per_frame;
    if (c.state == 7) {
      for (int32_t round = 0; round < 4; ++round) {
        // Spreads come in four rounds 60 frames apart. Each round has eight volleys of five, every
        // third frame from 43 to 64, plus at half strength one 11-shot volley at frame 66.
        for (int32_t n = 43; n <= 64; n += 3) want[n + round * 60] = 5;
        if (c.hp <= 2000) want[66 + round * 60] = 11;
      }
    }
    EXPECT_EQ(shots_by_frame(80), want);
    for (const fired_shot& f : fired_of(80)) {
      // Every pellet leaves from (445, 332), 45 px right of x 400 and 32 px below its top, with
      // power 10.
      ASSERT_EQ(f.x, 445);
      ASSERT_EQ(f.y, stand150 + 32);
      ASSERT_EQ(f.power, 10);
    }
  }
  {
    SCOPED_TRACE("a fan: its centre, then the sides");
    mandf e;
    place_in_state(e, 6, 400, stand150, 0, 100, stand30);
    run(e, 20);
    prime({{1, 1}, {1, 1}});
    run(e, 21);
    const std::vector<fired_shot> pellets = fired_of(80);
    ASSERT_EQ(pellets.size(), 50u);
    const double centre = -2 * pi * 10 / 100 + pi;  // facing left, i = 10
    const double sides = 10 * two_pi / 100;
    const std::vector<double> want{centre, sides + pi / 60, sides + pi / 30, sides - pi / 60,
                                   sides - pi / 30};
    // The second of the ten fans fired at frame 41: its centre shot comes first, then pi/60 and
    // pi/30 to one side, then the same amounts to the other side.
    for (int k = 0; k < 5; ++k) EXPECT_DOUBLE_EQ(pellets[5 + k].angle, want[k]);
    // One ulvaq09 sound per fan, ten in all.
    EXPECT_EQ(count_log("play Sound\\ulvaq09.wav"), 10);
  }
  {
    SCOPED_TRACE("the jumps: either of two draws in rings, one draw in spreads");
    const struct {
      int32_t state;
      std::vector<int> draws;
      bool jumps;
    } jumps[] = {
        {6, {0, 0}, true}, {6, {0, 1}, true}, {6, {1, 0}, true}, {6, {1, 1}, false},
        {7, {0}, true},    {7, {1}, false},
    };
    // In rings it jumps unless both draws up to 1 answer 1; in spreads one draw of 0 is enough. A
    // jump sets vspeed to 19.
    for (const auto& j : jumps) {
      mandf e;
      place_in_state(e, j.state, 400, stand150, 1, 100, stand30);
      run(e, 20);
      if (j.draws.size() == 2) {
        prime({{1, j.draws[0]}, {1, j.draws[1]}});
      } else {
        prime({{1, j.draws[0]}});
      }
      step(e);
      EXPECT_EQ(e.vspeed, j.jumps ? 19 : 0) << "state " << j.state;
    }
  }
}

TEST_F(FinaleBosses, ParentsLastPhaseFliesTheOrb) {
  mandf e;
  place_in_state(e, 11, 400, stand150, 1, 300, stand30);
  run(e, 58);
  // The last phase first hurries to the left wall, reaching x 0 within 58 frames. It fires the orb
  // from (0, 300) on the 59th frame and faces right.
  EXPECT_EQ(e.x, 0) << "hurried to the left wall";
  step(e);
  const std::vector<fired_shot> orbs = fired_of(118);
  ASSERT_EQ(orbs.size(), 1u);
  EXPECT_EQ(orbs[0].x, 0);
  EXPECT_EQ(orbs[0].y, stand150);
  EXPECT_EQ(e.facing, 1);
  const int32_t slot = orbs[0].slot;
  // The orb goes round a box: down to y 350 by count 69, up to 150 by 109, down again by 189,
  // right to x 550 by 239, up by 279, and left to x 0 by 369.
  const std::vector<std::pair<int32_t, std::pair<double, double>>> path{
      {69, {0, 350}}, {109, {0, 150}}, {189, {0, 350}}, {239, {550, 350}},
      {279, {550, 150}}, {369, {0, 150}}};
  for (const auto& [after, at] : path) {
    run_to_count(e, after);
    EXPECT_EQ(e.shots[slot].x, at.first) << "count " << after;
    EXPECT_EQ(e.shots[slot].y, at.second) << "count " << after;
  }
  std::map<int32_t, int> bursts;
  for (const fired_shot& f : fired_of(18)) ++bursts[f.frame];
  EXPECT_EQ(bursts.size(), 12u);  // six in each still side of the box
  for (const auto& [at, count] : bursts) EXPECT_EQ(count, 8);
  // Three flights of the box, each back at the same point, then the sweeps
  // with sparks.
  for (int flight = 1; flight <= 3; ++flight) {
    run_to_count(e, 399);
    step(e);
    EXPECT_EQ(e.state_timer, flight < 3 ? 109 : 499) << "flight " << flight;
    EXPECT_EQ(e.shots[slot].x, 0);
    EXPECT_EQ(e.shots[slot].y, 150);
  }
  // Clearing fired leaves only shots from the sweeps for the spark counts.
  fired.clear();
  run_to_count(e, 549);
  EXPECT_EQ(e.shots[slot].x, 550);
  run_to_count(e, 599);
  EXPECT_EQ(e.shots[slot].x, 0);
  // The sweeps go right to x 550 by count 549 and back to 0 by 599, with sparks of kind 44 in five
  // frames, six per frame.
  EXPECT_EQ(shots_by_frame(44).size(), 5u);
  EXPECT_EQ(fired_of(44).size(), 5u * 6);
  EXPECT_EQ(e.state, 11);
}

TEST_F(FinaleBosses, ParentsOrbSlotTakenByAnotherKindIsLeftAlone) {
  mandf e;
  place_in_state(e, 11, 400, stand150, 1, 300, stand30);
  run(e, 59);
  const int32_t slot = fired_of(118).at(0).slot;
  e.shots[slot] = foreign_shot();
  // No movement and no bursts up to count 150 show that both the orb's steering and its bursts
  // stop once its slot holds another kind.
  run_to_count(e, 150);
  EXPECT_EQ(e.shots[slot].x, 5.0);
  EXPECT_EQ(e.shots[slot].y, 5.0);
  EXPECT_TRUE(fired_of(18).empty()) << "no bursts from an orb that is gone";
}

// ---- whole fights ----

TEST_F(FinaleBosses, EachFightRunsThroughItsPhases) {
  // Stage frames with the boss in the arena and the player's blow landing
  // every 20 frames until it is gone; the fixed seed picks its moves.
  const struct {
    const char* name;
    maker build;
    int32_t x, y, blow;
    int32_t phase_state;  // the special move or the last phase
    int entries;          // how often it is entered
    std::vector<int32_t> below;  // the hit points each entry needs, at most
  } cases[] = {
      {"ererere: two specials", make<ererere>, 300, stand30, 100, 14, 2, {2000, 999}},
      {"dulvaq2: the last phase", make<dulvaq2>, 220, 0, 200, 5, 1, {2332}},
      {"mandf: the last phase", make<mandf>, 400, stand150, 200, 11, 1, {1999}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::unique_ptr<ENEMY> e = c.build();
    place(*e, c.x, c.y, 0, 100, stand30);
    // Cleared before each fight so the single kill expected at the end belongs to this boss.
    stage.kill_total = 0;
    stage.background = 1;
    std::vector<int32_t> entries_hp;
    std::vector<int32_t> states{e->state};
    int32_t frames = 0;
    for (; frames < 4000 && e->alive == 1; ++frames) {
      const int32_t hp_before = e->hp;
      // A blow lands on every 20th frame: a kind 2 shot 5 px inside the boss's top-left corner,
      // with power blow.
      fight_frame(*e, frames % 20 == 0, test_shot(2, e->x + 5, e->y + 5, 30, c.blow));
      if (e->state != states.back()) {
        states.push_back(e->state);
        // hp_before is the hit points before the frame that entered the phase, so the check below
        // shows the threshold was crossed first.
        if (e->state == c.phase_state) entries_hp.push_back(hp_before);
      }
    }
    EXPECT_EQ(e->alive, 0) << "still fighting after " << frames << " frames";
    ASSERT_EQ(static_cast<int>(entries_hp.size()), c.entries);
    // For example, ererere's first special must come at 2000 hit points or fewer, and its second
    // at 999 or fewer.
    for (int i = 0; i < c.entries; ++i) EXPECT_LE(entries_hp[i], c.below[i]);
    // One cut-in sound per phase entry.
    EXPECT_EQ(count_log("play Sound\\e_cutin.wav"), c.entries);
    // Dying state 10 is the last state seen in every fight.
    EXPECT_EQ(states.back(), 10);
    EXPECT_EQ(stage.kill_count(), 1);
    if (c.phase_state == 5) {
      EXPECT_NE(stage.background, 1) << "a wall changed the background";
    }

  }
}

// ---- dying ----

TEST_F(FinaleBosses, DyingAndTheKill) {
  const struct {
    const char* name;
    maker build;
    int32_t x, y;
    int32_t frames;  // dying frames, the body gone in the last
    int death_sounds, explosion_sounds;
    std::vector<std::pair<int32_t, kit_handle>> images;  // dying frame, image
  } cases[] = {
      {"ererere, silent", make<ererere>, 300, stand30, 29, 0, 0,
       {{1, run_cells[0]}, {28, run_cells[0]}}},
      {"dulvaq2, then its explosion", make<dulvaq2>, 220, 0, 49, 1, 1,
       {{1, boss_cells[0]}, {2, boss_cells[1]}, {28, boss_cells[1]}, {29, explosion_cells[0]},
        {33, explosion_cells[1]}, {48, explosion_cells[4]}}},
      {"dulvaq_l", make<dulvaq_l>, 540, 0, 29, 1, 0,
       {{1, left_part_cells[0]}, {2, left_part_cells[1]}, {28, left_part_cells[1]}}},
      {"dulvaq_r", make<dulvaq_r>, 0, 0, 29, 1, 0,
       {{1, right_part_cells[0]}, {28, right_part_cells[1]}}},
      {"mandf", make<mandf>, 400, stand150, 29, 1, 0,
       {{1, pair_cells[2]}, {28, pair_cells[2]}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::unique_ptr<ENEMY> e = c.build();
    // Facing right, with the player at (20, 420).
    place(*e, c.x, c.y, 1, 20, stand30);
    stage.kill_total = 0;
    step(*e);
    e->hp = 1;
    // With one hit point left, a hit of 50 kills it, and the kill is counted at once, before any
    // dying frame.
    hit(*e, 50);
    EXPECT_EQ(stage.kill_count(), 1);
    // Clearing the sound log keeps the hit's own sounds out of the dying counts.
    headless::clear_sound_log();
    // Runs the dying frames and checks the listed images. The final boss takes 49 frames, and its
    // explosion cells start at frame 29.
    ASSERT_NO_FATAL_FAILURE(expect_dying(*e, c.frames, c.images));
    EXPECT_EQ(count_log("play Sound\\nochi00.wav"), c.death_sounds);
    EXPECT_EQ(count_log("play Sound\\e_bom2.wav"), c.explosion_sounds);
    // Still 1 after dying, so the kill is not counted again.
    EXPECT_EQ(stage.kill_count(), 1);
  }
}

}  // namespace
