// The pillar carriers, the cannon and the guards that answer hits: the
// carried pillars and the slots they are kept in, the cannon's rhythm, the
// gate guard's answer, the counter-shots, running and resting, dying, and
// who hurts on touch.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include "actors/angles.h"
#include "enemies/banuan.h"
#include "enemies/banuan2.h"
#include "enemies/canon1.h"
#include "enemies/monban.h"
#include "enemies/nukenuke.h"
#include "enemies/nukenuke2.h"
#include "enemies/sample_enemy.h"

namespace {

using angles::pi;

// One shot as fresh_shots saw it: the slot index it sits in, plus copies of its kind, angle,
// position and power. The copies let a test check them after later frames have moved the table.
struct fired {
  int32_t slot = 0;
  int32_t kind = 0;
  double angle = 0.0;
  double x = 0.0;
  double y = 0.0;
  int32_t power = 0;
};

// Puts an enemy into play as a stage's spawn does.
void place(ENEMY& e, int32_t x, int32_t y, int32_t facing) {
  // reset comes first so that it cannot overwrite the position, facing and alive flag set after
  // it.
  e.reset();
  e.x = x;
  e.y = y;
  e.facing = facing;
  e.alive = 1;
}

// The shots fired since the last look (never yet updated: age 0); they are
// marked as seen and keep their slots.
std::vector<fired> fresh_shots(ENEMY& e) {
  // Walks only the first shot_slots records, the part of the table this enemy uses.
  std::vector<fired> found;
  for (int32_t i = 0; i < e.shot_slots; ++i) {
    shot& s = e.shots[static_cast<size_t>(i)];
    // Free slots and contact-kind records are skipped, and so is any shot whose age is not 0.
    // Because frame() never moves the enemy's own shots, an age of 0 here means the shot was fired
    // and has not been seen by an earlier call.
    if (s.kind == shot::free_kind || s.kind == shot::contact_kind || s.age != 0) continue;
    found.push_back({i, s.kind, s.angle, s.x, s.y, s.power});
    // Marking the shot seen means a second call in the same frame returns nothing. A bare
    // fresh_shots(e) is used that way in the tests to throw away shots before the part being
    // checked.
    s.age = 1;
  }
  return found;
}

// Builds on enemy_shape_test for player, stage, standing_y and the image helpers. Each test drives
// one enemy by hand through frame() rather than through the whole stage update.
class Guards : public enemy_shape_test {
 protected:
  // One frame of an enemy alone: its tick, then the player's shots against
  // it as the stage resolves them (its own shots are not moved).
  void frame(ENEMY& e) {
    // The tick runs before the player's shots are resolved. A hit placed with hit_next_frame
    // therefore lands after that frame's tick, and the enemy can only react on the tick of the
    // following frame.
    e.tick(player);
    stage.resolve_player_shots(player, e, stage.effects);
  }
  // A player shot lying on the enemy for the next resolution only.
  void hit_next_frame(const ENEMY& e, int32_t power, int32_t blink = 5) {
    // Overwrites the player's slot 0, so only one test hit is in play at a time. It lies on the
    // enemy's own x and y, so the next resolution finds it. Call no_more_hits after the frame, or
    // the same shot hits again.
    player.shots[0] = test_shot(2, e.x, e.y, 50, power, elements::strike, blink);
  }
  void no_more_hits() { player.shots[0] = shot{}; }
};

// Each row is a default-built enemy checked against its expected numbers. Every element affinity
// is expected to be normal for all six kinds.
TEST_F(Guards, ConstantTables) {
  const struct {
    const char* name;
    ENEMY e;
    int32_t hp, width, height, power, shots, flying, contact, rideable;
  } rows[] = {
      {"banuan", banuan{}, 100, 50, 50, 45, 2, 0, 0, 0},
      {"banuan2", banuan2{}, 300, 50, 50, 45, 2, 0, 0, 0},
      {"canon1", canon1{}, 100, 50, 50, 60, 200, 1, 0, 1},
      {"monban", monban{}, 330, 150, 150, 30, 500, 0, 1, 0},
      {"nukenuke", nukenuke{}, 110, 50, 150, 50, 30, 0, 1, 0},
      {"nukenuke2", nukenuke2{}, 500, 50, 150, 50, 30, 0, 1, 0},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(r.e.hp, r.hp);
    EXPECT_EQ(r.e.width, r.width);
    EXPECT_EQ(r.e.height, r.height);
    EXPECT_EQ(r.e.power, r.power);
    EXPECT_EQ(r.e.shot_slots, r.shots);
    EXPECT_EQ(r.e.flying, r.flying);
    EXPECT_EQ(r.e.has_contact_shot, r.contact);
    EXPECT_EQ(r.e.rideable, r.rideable);
    for (int32_t element = 0; element < ENEMY::affinity_count; ++element) {
      EXPECT_EQ(r.e.affinity[static_cast<size_t>(element)], ENEMY::normal);
    }
  }
}

// For banuan the pillars start at x - 25 - 200 = -125 and x - 25 + 200 = 275, with y 150 - 70 =
// 80. param_a and param_b hold the slot indexes 0 and 1 that the pillars were put in.
TEST_F(Guards, CarriersFirePillarsOnceAndCarryThem) {
  // banuan at (100, 150): its pillars at x - 25 -/+ 200, 70 px up.
  banuan walker;
  place(walker, 100, standing_y, 1);
  frame(walker);
  const std::vector<fired> pillars = fresh_shots(walker);
  ASSERT_EQ(pillars.size(), 2u);
  for (const fired& p : pillars) {
    EXPECT_EQ(p.kind, 64);
    EXPECT_EQ(p.angle, 0.0);
    EXPECT_EQ(p.power, 45);
  }
  EXPECT_EQ(walker.param_a, 0);
  EXPECT_EQ(walker.param_b, 1);
  EXPECT_EQ(walker.state_timer, 1);
  EXPECT_EQ(walker.shots[0].x, -125);
  EXPECT_EQ(walker.shots[0].y, 80);
  EXPECT_EQ(walker.shots[1].x, 275);
  EXPECT_EQ(walker.shots[1].y, 80);
  // Five more frames at 3 px a frame take the body from 100 to 115.
  for (int i = 0; i < 5; ++i) frame(walker);
  EXPECT_TRUE(fresh_shots(walker).empty()) << "fired once";
  EXPECT_EQ(walker.x, 115);
  // Placed before the step: the pillars stand where the body stood.
  EXPECT_EQ(walker.shots[0].x, 112 - 225);
  EXPECT_EQ(walker.shots[1].x, 112 + 175);

  // banuan2 swings them round its centre, a turn every 120 frames.
  banuan2 swinger;
  place(swinger, 100, standing_y, 1);
  const struct {
    int32_t frames;  // after this many frames
    int32_t anim;    // the counter the placing used
  } checks[] = {{1, 0}, {2, 0}, {32, 30}, {62, 60}};
  // done carries over between checks, so frames pile up: 1, then 2, then 32, then 62 in all.
  int32_t done = 0;
  for (const auto& c : checks) {
    SCOPED_TRACE(c.frames);
    int32_t centre_x_then = 0;
    for (; done < c.frames; ++done) {
      // The centre is taken before each frame, because the pillars are placed from the position
      // the body had before that frame's step.
      centre_x_then = swinger.x + 25;
      frame(swinger);
    }
    const double a = c.anim * 6.283185307 / 120;
    EXPECT_NEAR(swinger.shots[0].x, centre_x_then + std::cos(a) * 200 - 30, 1e-6);
    EXPECT_NEAR(swinger.shots[0].y, 175 + std::sin(a) * 200 - 60, 1e-6);
    EXPECT_NEAR(swinger.shots[1].x, centre_x_then + std::cos(a + pi) * 200 - 30, 1e-6);
    EXPECT_NEAR(swinger.shots[1].y, 175 + std::sin(a + pi) * 200 - 60, 1e-6);
  }
}

TEST_F(Guards, CarriersWalk) {
  const struct {
    const char* name;
    bool swinger;
    int32_t x, facing, anim;
    int32_t end_x, end_facing, end_anim;
    int32_t cell;  // the image after the step
  } rows[] = {
      {"banuan into the wall: turns and steps back at once", false, 498, 1, 0, 497, 0, 1, 0},
      {"banuan walks off ledges", false, 298, 1, 0, 301, 1, 1, 0},
      {"banuan's walk cycle goes back to 1 after 19", false, 100, 1, 19, 103, 1, 1, 1},
      {"banuan2 turns at a ledge", true, 298, 1, 10, 298, 0, 11, 1},
      {"banuan2's cycle goes back to 1 after 119", true, 100, 1, 119, 103, 1, 1, 1},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    banuan walker;
    banuan2 swinger;
    // Both kinds are built for every row, and e picks the one this row tests through the shared
    // base.
    ENEMY& e = r.swinger ? static_cast<ENEMY&>(swinger) : walker;
    const image_group sheet =
        r.swinger ? images("Image\\banuan2.png") : images("Image\\banuan.png");
    place(e, r.x, standing_y, r.facing);
    // The landing frame must leave x unchanged, so the single step checked below is the second
    // frame.
    frame(e);  // lands, fires its pillars
    ASSERT_EQ(e.state, 1);
    ASSERT_EQ(e.x, r.x);
    // The walk counter is set by hand after landing so the one step checked lands on the wrap of
    // the cycle.
    e.anim_counter = r.anim;
    frame(e);
    EXPECT_EQ(e.x, r.end_x);
    EXPECT_EQ(e.facing, r.end_facing);
    EXPECT_EQ(e.anim_counter, r.end_anim);
    EXPECT_EQ(e.image, sheet[r.cell]);
  }
}

// With slots 0 and 1 already holding kind 3 before the first tick, the carrier finds no free slot.
// param_a and param_b stay -1 and neither record is repositioned.
TEST_F(Guards, KeptPillarSlotsArePlacedOnlyWhileTheyHoldTheirPillars) {
  // The table already full in its first frame: no slot is kept, nothing
  // else of the table is moved.
  banuan full;
  place(full, 100, standing_y, 1);
  full.shots[0].kind = 3;
  full.shots[1].kind = 3;
  frame(full);
  frame(full);
  EXPECT_EQ(full.param_a, -1);
  EXPECT_EQ(full.param_b, -1);
  EXPECT_EQ(full.shots[0].x, 0);
  EXPECT_EQ(full.shots[1].x, 0);

  // A pillar cleared from the table, and its slot taken by another kind:
  // the carrier no longer moves either record.
  banuan carrier;
  place(carrier, 100, standing_y, 1);
  frame(carrier);
  // Slot 0 is emptied and slot 1 is given another kind. Both slot indexes stay recorded, yet
  // neither record is moved on the next two frames: slot 1 keeps its x of 40.
  carrier.shots[0].reset();
  carrier.shots[1].kind = 3;
  carrier.shots[1].x = 40;
  frame(carrier);
  frame(carrier);
  EXPECT_EQ(carrier.shots[0].kind, shot::free_kind);
  EXPECT_EQ(carrier.shots[0].x, 0);
  EXPECT_EQ(carrier.shots[1].x, 40);
  EXPECT_EQ(carrier.param_a, 0);
  EXPECT_EQ(carrier.param_b, 1);
}

TEST_F(Guards, BeatenCarrierLeavesItsPillarsAndFiresNoMore) {
  for (const bool swinger : {false, true}) {
    SCOPED_TRACE(swinger ? "banuan2" : "banuan");
    headless::clear_sound_log();
    banuan walker;
    banuan2 swinging;
    ENEMY& e = swinger ? static_cast<ENEMY&>(swinging) : walker;
    place(e, 100, standing_y, 1);
    for (int i = 0; i < 5; ++i) frame(e);
    // Throws away the pillars fired at landing, so the empty check later sees only shots fired
    // after the death.
    fresh_shots(e);
    const double left_x = e.shots[0].x;
    const double right_y = e.shots[1].y;
    // Empties the hit points directly, so no player shot takes part in this death.
    e.hp = 0;
    frame(e);
    EXPECT_EQ(e.state, 10);
    EXPECT_EQ(e.state_timer, 1) << "its dying started from timer 0";
    EXPECT_EQ(count_log("play Sound\\nochi00.wav"), 1);
    for (int i = 0; i < 10; ++i) frame(e);
    EXPECT_TRUE(fresh_shots(e).empty()) << "nothing fired into its full table";
    EXPECT_EQ(e.shots[0].kind, 64);
    EXPECT_EQ(e.shots[1].kind, 64);
    // The pillars keep their kind and position once the carrier is beaten; no slot is freed or
    // moved.
    EXPECT_EQ(e.shots[0].x, left_x) << "the pillars stay where they were";
    EXPECT_EQ(e.shots[1].y, right_y);
    EXPECT_EQ(e.param_a, 0);
    EXPECT_EQ(e.param_b, 1);
  }
}

// set_params(restart, firing) sets the rhythm. The first two rows put 101 frames between shots,
// both for (50, 150) and for (0, 100). With restart 150 past firing 100, shots start at 101 and
// then come every other frame: the odd frames 101 to 399 make 150 shots. With (0, 0) it never
// fires.
TEST_F(Guards, CannonFiresEveryRestartToFiringCountFrames) {
  const struct {
    const char* name;
    int32_t restart, firing, facing;
    std::vector<int32_t> first_shots;  // frames since the spawn
    int32_t shots_in_400;
  } rows[] = {
      {"(50, 150): at 151, then every 101", 50, 150, 1, {151, 252, 353}, 3},
      {"(0, 100): at 101, then every 101", 0, 100, 0, {101, 202, 303}, 3},
      {"restart past the firing count: still fires, every other frame",
       150,
       100,
       1,
       {101, 103, 105},
       150},
      {"no parameters: never", 0, 0, 0, {}, 0},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    headless::clear_sound_log();
    canon1 cannon;
    // The cannon at (200, 100) has its centre at (225, 125), given the 50 x 50 size in
    // ConstantTables, so each shot is expected at (225 - 17, 125 - 24) = (208, 101).
    place(cannon, 200, 100, r.facing);
    cannon.set_params(r.restart, r.firing);
    std::vector<int32_t> frames;
    for (int32_t f = 1; f <= 400; ++f) {
      frame(cannon);
      for (const fired& s : fresh_shots(cannon)) {
        frames.push_back(f);
        EXPECT_EQ(s.kind, 65);
        EXPECT_EQ(s.power, 60);
        EXPECT_EQ(s.x, 208) << "centre x - 17";
        EXPECT_EQ(s.y, 101) << "centre y - 24";
        EXPECT_EQ(s.angle, r.facing == 1 ? 0.0 : pi);
      }
    }
    // Only the first three shot frames are compared, and at most as many as were recorded; the
    // total is checked on its own.
    const std::size_t first = std::min<std::size_t>(frames.size(), 3);
    EXPECT_EQ(std::vector<int32_t>(frames.begin(), frames.begin() + first), r.first_shots);
    EXPECT_EQ(static_cast<int32_t>(frames.size()), r.shots_in_400);
    // One cannon sound is expected for every shot fired.
    EXPECT_EQ(count_log("play Sound\\e_canon.wav"), r.shots_in_400);
    EXPECT_EQ(cannon.y, 100) << "it hovers";
  }
}

// Goes through the stage's own spawn and update, so the stage's hit handling is what leaves hp at
// 100 and blink at 1, frame after frame.
TEST_F(Guards, CannonIsNeverHitAndCanBeStoodOn) {
  std::array<canon1, 1> cannons{};
  ASSERT_EQ(stage.spawn_enemy(cannons, 200, 100, 1), 0);
  for (int32_t f = 0; f < 5; ++f) {
    player.shots[0] = test_shot(2, 200, 100, 50, 50);
    stage.update(player);
    EXPECT_EQ(cannons[0].hp, 100);
    EXPECT_EQ(cannons[0].blink, 1);
  }
  // A platform is reported from x 200 up to 249, and not at 250, which matches the cannon's width
  // of 50.
  EXPECT_EQ(stage.platform_at(200, 100), 1);
  EXPECT_EQ(stage.platform_at(249, 100), 1);
  EXPECT_EQ(stage.platform_at(250, 100), 0);
}

TEST_F(Guards, GateGuardAnswersAHitForFiftyOneFrames) {
  monban guard;
  // The guard is 150 x 150, so its centre at (175, 125) is where the aim starts. The player's
  // point is taken as (415, 185), which gives aim = atan2(60, 240).
  place(guard, 100, 50, 0);  // standing: centre (175, 125)
  player.x = 400;
  player.y = 170;
  const double aim = std::atan2(185 - 125, 415 - 175);
  frame(guard);
  ASSERT_EQ(guard.state, 1);
  frame(guard);
  EXPECT_EQ(guard.facing, 1) << "it faces the player while it waits";
  EXPECT_TRUE(fresh_shots(guard).empty());

  // Hit in frame 3; it answers from frame 4 to frame 54. A second hit in
  // the middle of the answer changes nothing.
  std::vector<int32_t> pellet_frames;
  std::vector<int32_t> ring_frames;
  // One hit at frame 3 starts an answer that fires a pellet every frame from 4 to 54, which is 51
  // frames. A ring goes out every tenth frame: 4, 14, ..., 54. The hit at frame 25 costs hit
  // points but neither restarts nor extends the answer.
  for (int32_t f = 3; f <= 60; ++f) {
    if (f == 3 || f == 25) hit_next_frame(guard, 5);
    frame(guard);
    no_more_hits();
    int32_t pellets = 0;
    int32_t balls = 0;
    std::vector<double> ring;
    for (const fired& s : fresh_shots(guard)) {
      EXPECT_EQ(s.power, 30);
      if (s.kind == 80) {
        ++pellets;
        // Pellets leave from the centre minus (5, 5) and balls from the centre minus (15, 15).
        EXPECT_EQ(s.x, 170);
        EXPECT_EQ(s.y, 120);
        // aim - 120 degrees plus a whole number of 2-degree steps, 0 to 120.
        const double step = (s.angle - aim + 2.0943951023333334) / (pi / 90);
        EXPECT_NEAR(step, std::round(step), 1e-6);
        EXPECT_GE(std::round(step), 0);
        EXPECT_LE(std::round(step), 120);
      } else {
        ASSERT_EQ(s.kind, 65);
        ++balls;
        EXPECT_EQ(s.x, 160);
        EXPECT_EQ(s.y, 110);
        ring.push_back(s.angle);
      }
    }
    if (pellets > 0) pellet_frames.push_back(f);
    EXPECT_LE(pellets, 1);
    if (balls > 0) {
      ring_frames.push_back(f);
      ASSERT_EQ(balls, 20);
      // The 20 balls are spaced π/10 apart, starting at the aim, so they close a full turn.
      for (int32_t i = 0; i < 20; ++i) EXPECT_NEAR(ring[i], aim + i * pi / 10, 1e-9);
    }
  }
  // 330 - 5 - 5: both hits took hit points.
  EXPECT_EQ(guard.hp, 320) << "the second hit landed";
  ASSERT_EQ(pellet_frames.size(), 51u);
  EXPECT_EQ(pellet_frames.front(), 4);
  EXPECT_EQ(pellet_frames.back(), 54);
  EXPECT_EQ(ring_frames, (std::vector<int32_t>{4, 14, 24, 34, 44, 54}));
  EXPECT_EQ(guard.state, 1) << "back on its feet, waiting";

  // The next hit starts a new answer.
  hit_next_frame(guard, 5);
  frame(guard);
  no_more_hits();
  fresh_shots(guard);
  frame(guard);
  EXPECT_EQ(guard.state, 2);
  // 21 means one pellet plus one ring of 20, from the first frame of the new answer.
  EXPECT_EQ(fresh_shots(guard).size(), 21u);
}

// Every hit draws one answer in the frame after it, even a hit that empties the hit points.
// nukenuke fires from one muzzle at centre (-17, -17). nukenuke2 adds four more muzzles, 20 px off
// on each side. All the shots take the one aim at the player.
TEST_F(Guards, CounterShootersAnswerEveryHitEvenAKillingOne) {
  const struct {
    const char* name;
    bool cross;
    int32_t power;
    std::vector<std::array<int32_t, 2>> muzzles;  // from the centre
  } rows[] = {
      {"nukenuke", false, 5, {{-17, -17}}},
      {"nukenuke beaten", false, 110, {{-17, -17}}},
      {"nukenuke2", true, 5, {{-17, -17}, {3, -17}, {-37, -17}, {-17, 3}, {-17, -37}}},
      {"nukenuke2 beaten", true, 500, {{-17, -17}, {3, -17}, {-37, -17}, {-17, 3}, {-17, -37}}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    headless::clear_sound_log();
    stage.kill_total = 0;
    nukenuke single;
    nukenuke2 cross;
    ENEMY& e = r.cross ? static_cast<ENEMY&>(cross) : single;
    place(e, 100, 50, 1);
    player.x = 20;
    player.y = 0;
    frame(e);
    frame(e);
    EXPECT_TRUE(fresh_shots(e).empty()) << "no hit, no answer";
    hit_next_frame(e, r.power);
    frame(e);
    no_more_hits();
    EXPECT_TRUE(fresh_shots(e).empty()) << "the answer comes in the next frame";
    // The killing rows use powers of 110 and 500, exactly each kind's hit points, so hp reads 0
    // after the hit frame.
    const bool beaten = e.hp == 0;
    EXPECT_EQ(stage.kill_total, beaten ? 1 : 0);
    // The centre and aim are taken from the position after the hit frame, which the answer in the
    // next frame fires from. For (100, 50) that centre is (125, 125), and the aim is atan2(15 -
    // 125, 35 - 125).
    const int32_t cx = e.x + 25;
    const int32_t cy = e.y + 75;
    const double aim = std::atan2(15 - cy, 35 - cx);
    frame(e);
    EXPECT_EQ(e.state, beaten ? 10 : 1);
    const std::vector<fired> answer = fresh_shots(e);
    ASSERT_EQ(answer.size(), r.muzzles.size());
    for (size_t i = 0; i < answer.size(); ++i) {
      EXPECT_EQ(answer[i].kind, 65);
      EXPECT_EQ(answer[i].power, 50);
      EXPECT_DOUBLE_EQ(answer[i].angle, aim) << "all at the one aim";
      EXPECT_EQ(answer[i].x, cx + r.muzzles[i][0]) << "muzzle " << i;
      EXPECT_EQ(answer[i].y, cy + r.muzzles[i][1]) << "muzzle " << i;
    }
    frame(e);
    EXPECT_TRUE(fresh_shots(e).empty()) << "one answer a hit";
  }
}

TEST_F(Guards, CounterShooterRunsToAWallRestsAndRunsBack) {
  // The wall on the floor's right end stands at x 550.
  nukenuke runner;
  place(runner, 460, 50, 1);
  constexpr image_group sheet = images("Image\\nukenuke.png");
  // Six steps of 7 px bring the runner from 460 to 495. The seventh would reach 502, but it stops
  // at 500, where its right edge meets the wall at 550.
  const int32_t xs[] = {460, 467, 474, 481, 488, 495, 500};
  for (const int32_t x : xs) {
    frame(runner);
    EXPECT_EQ(runner.x, x);
  }
  EXPECT_EQ(runner.state, 2) << "blocked on the 7th frame";
  // The rest holds 60 frames on cell 2 without moving. It then comes back facing left with the
  // counter at 0, and its first step is 7 px the other way, to 493.
  for (int32_t f = 0; f < 60; ++f) {
    ASSERT_EQ(runner.state, 2) << "rest frame " << f;
    frame(runner);
    EXPECT_EQ(runner.image, sheet[2]);
    EXPECT_EQ(runner.x, 500);
  }
  EXPECT_EQ(runner.state, 1);
  EXPECT_EQ(runner.facing, 0);
  EXPECT_EQ(runner.anim_counter, 0);
  frame(runner);
  EXPECT_EQ(runner.x, 493);
  EXPECT_EQ(runner.image, sheet[0]);
}

// Each enemy is killed by one hit of exactly its hit points. Its dying frames are then followed
// until alive drops. Over the 31 frames with dying timers 0 to 30, the sound and the kill are each
// counted once only.
TEST_F(Guards, DyingSequences) {
  constexpr int32_t blank = -1;
  banuan walker;
  banuan2 swinger;
  monban guard;
  nukenuke single;
  nukenuke2 cross;
  const struct {
    const char* name;
    ENEMY* e;
    image_group sheet;
    int32_t x, y;
    // Cells at dying timers 0, 1, 3, 6, 14, 15, 16, 29.
    std::array<int32_t, 8> cells;
  } rows[] = {
      {"banuan",
       &walker,
       images("Image\\banuan.png"),
       100,
       standing_y,
       {1, blank, blank, 1, 1, blank, 1, blank}},
      {"banuan2",
       &swinger,
       images("Image\\banuan2.png"),
       100,
       standing_y,
       {1, blank, blank, 1, 1, blank, 1, blank}},
      {"monban", &guard, images("Image\\monban.png"), 100, 50, {0, 0, 1, 0, 0, blank, 0, blank}},
      {"nukenuke",
       &single,
       images("Image\\nukenuke.png"),
       100,
       50,
       {2, blank, blank, 2, 2, blank, 2, blank}},
      {"nukenuke2",
       &cross,
       images("Image\\nukenuke2.png"),
       100,
       50,
       {2, blank, blank, 2, 2, blank, 2, blank}},
  };
  constexpr std::array<int32_t, 8> timers{0, 1, 3, 6, 14, 15, 16, 29};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    ENEMY& e = *r.e;
    headless::clear_sound_log();
    stage.kill_total = 0;
    place(e, r.x, r.y, 1);
    frame(e);
    hit_next_frame(e, e.hp);
    frame(e);
    no_more_hits();
    ASSERT_EQ(e.hp, 0);
    EXPECT_EQ(stage.kill_total, 1);
    int32_t frames = 0;
    size_t next = 0;
    // The 100-frame cap stops the loop if alive never drops.
    while (e.alive == 1 && frames < 100) {
      // The timer is read before the frame, because the image checked is the one that frame drew
      // for that timer.
      const int32_t timer = e.state_timer;
      frame(e);
      ++frames;
      // For kinds with a contact record in slot 0, the record is expected to be inactive on every
      // dying frame.
      if (e.has_contact_shot == 1) {
        EXPECT_EQ(e.shots[0].active, 0.0) << "timer " << timer;
      }
      // The checkpoints are met in order: next moves on only when a timer matches.
      if (next < timers.size() && timer == timers[next]) {
        const int32_t cell = r.cells[next];
        EXPECT_EQ(e.image, cell == blank ? blank_image() : r.sheet[cell]) << "timer " << timer;
        ++next;
      }
    }
    EXPECT_EQ(frames, 31) << "timers 0 to 30";
    EXPECT_EQ(count_log("play Sound\\nochi00.wav"), 1);
    EXPECT_EQ(stage.kill_total, 1);
  }
}

// Each row spawns one enemy alone, puts the player where they touch, and runs one stage update.
// The hit points lost must equal that row's damage: 30 for monban, 50 for both nukenuke kinds, and
// 0 for the carriers and the cannon.
TEST_F(Guards, OnlyTheGuardsHurtOnTouch) {
  std::array<banuan, 1> banuans{};
  std::array<banuan2, 1> banuan2s{};
  std::array<canon1, 1> cannons{};
  std::array<monban, 1> guards{};
  std::array<nukenuke, 1> nukenukes{};
  std::array<nukenuke2, 1> nukenuke2s{};
  const auto spawn = [&](auto& array, int32_t x, int32_t y) {
    // Clearing every enemy slot before the spawn leaves only this row's enemy in the stage, and
    // lets spawn_enemy return slot 0.
    for (ENEMY*& slot : stage.enemy_slots) slot = nullptr;
    EXPECT_EQ(stage.spawn_enemy(array, x, y, 1), 0);
    return &array[0];
  };
  const struct {
    const char* name;
    std::function<ENEMY*()> spawn;
    int32_t player_x, player_y, damage;
  } rows[] = {
      {"banuan", [&] { return spawn(banuans, 100, standing_y); }, 110, 160, 0},
      {"banuan2", [&] { return spawn(banuan2s, 250, standing_y); }, 260, 160, 0},
      {"canon1", [&] { return spawn(cannons, 100, 100); }, 110, 110, 0},
      {"monban", [&] { return spawn(guards, 100, 50); }, 150, 100, 30},
      {"nukenuke", [&] { return spawn(nukenukes, 100, 50); }, 110, 100, 50},
      {"nukenuke2", [&] { return spawn(nukenuke2s, 100, 50); }, 110, 100, 50},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    ENEMY* e = r.spawn();
    player.x = r.player_x;
    player.y = r.player_y;
    // Each row starts the player from the same hit points and blink, so one row's touch does not
    // change the next.
    player.hp = 500;
    player.blink = 0;
    stage.update(player);
    EXPECT_EQ(player.hp, 500 - r.damage);
    // Takes the enemy out of play once its row is checked.
    e->alive = 0;
  }
}

}  // namespace
