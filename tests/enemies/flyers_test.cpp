// The flyers: birds, paper spirits, elemental spirits, bouncers and the
// stalker, each fielded in an open room with the player placed.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "enemies/earth1.h"
#include "enemies/flyer_arena.h"
#include "enemies/hono1.h"
#include "enemies/laly2.h"
#include "enemies/paper.h"
#include "enemies/paper2.h"
#include "enemies/paperura.h"
#include "enemies/pei.h"
#include "enemies/stalker.h"
#include "enemies/torisu1.h"
#include "enemies/torisu2.h"
#include "enemies/torisu3.h"
#include "enemies/wind1.h"
#include "enemies/wota1.h"
#include "fixtures/enemy_maker.h"
#include "platform/headless.h"

namespace {

using angles::pi;
using Flyers = flyer_arena;

// Each row is checked through expect_class_numbers. The contact value passed to it comes from the
// C flag, so every F | C row expects 1 and the stalker, flagged F alone, expects 0.
TEST_F(Flyers, ConstantTables) {
  using namespace elements;
  constexpr int32_t F = enemy_flag::flying;
  constexpr int32_t C = enemy_flag::contact;
  const struct {
    const char* name;
    maker make;
    int32_t hp, width, height, power, shots, element, flags;
    // An empty list here, as for laly2, pei and the stalker, is passed through as it stands.
    std::vector<affinity_entry> affinities;
  } rows[] = {
      {"torisu1", make<torisu1>, 60, 50, 50, 30, 1, 0, F | C, {{earth, 0}}},
      {"torisu2", make<torisu2>, 80, 50, 50, 45, 1, 0, F | C, {{earth, 0}}},
      {"torisu3", make<torisu3>, 80, 50, 50, 45, 1, 0, F | C, {{earth, 0}}},
      {"paper", make<paper>, 230, 50, 100, 50, 1, 0, F | C,
       {{elements::strike, 2}, {slash, 0}, {pierce, 2}}},
      {"paperura", make<paperura>, 350, 50, 100, 50, 1, 0, F | C,
       {{elements::strike, 2}, {slash, 0}, {pierce, 2}}},
      {"paper2", make<paper2>, 400, 50, 100, 30, 200, 0, F | C,
       {{elements::strike, 2}, {slash, 0}, {pierce, 2}}},
      {"hono1", make<hono1>, 140, 100, 100, 30, 1, fire, F | C, {{fire, 2}, {water, 0}}},
      {"earth1", make<earth1>, 140, 100, 100, 30, 50, earth, F | C, {{wind, 0}, {earth, 2}}},
      {"wota1", make<wota1>, 180, 100, 100, 30, 50, water, F | C, {{fire, 0}, {water, 2}}},
      {"wind1", make<wind1>, 400, 100, 100, 15, 100, wind, F | C, {{wind, 2}, {earth, 0}}},
      {"laly2", make<laly2>, 300, 50, 50, 40, 1, 0, F | C, {}},
      {"pei", make<pei>, 120, 50, 100, 40, 1, 0, F | C, {}},
      {"stalker", make<stalker>, 1000, 50, 50, 50, 100, 0, F, {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const auto e = row.make();
    const int32_t contact = (row.flags & C) != 0 ? 1 : 0;
    expect_class_numbers(
        *e, {row.hp, row.width, row.height, row.power, row.shots, 1, contact, row.affinities});
    EXPECT_EQ(e->element, row.element);
  }
  // A stalker built directly, never fielded or ticked, must already show its sheet's handle.
  EXPECT_EQ(stalker().image, images("Image\\stalker.png").handle())
      << "its one picture, from the start";
}

// Beaten by one hit: the kill is counted at the hit, the dying body stops
// hurting at once, the death sound plays once and the body shows its
// dying pictures until it is gone.
TEST_F(Flyers, DyingSequences) {
  // A sentinel cell number: where it appears, the expected picture is blank_image() instead of a
  // cell of the sheet.
  constexpr int32_t blank = -1;
  const struct {
    const char* name;
    maker make;
    image_group sheet;
    // Indexes into watch.pictures, whose entry i is the image after stage frame i + 1; the test
    // reports it as dying timer i.
    std::array<int32_t, 4> cells_at_0_1_15_16;
    int32_t frames;
  } rows[] = {
      {"torisu1", make<torisu1>, images("Image\\torisu01.png"), {2, blank, blank, 2}, 31},
      {"torisu3", make<torisu3>, images("Image\\torisu03.png"), {2, blank, blank, 2}, 31},
      {"paper", make<paper>, images("Image\\paper.png"), {1, blank, blank, 1}, 31},
      {"paperura", make<paperura>, images("Image\\paper2.png"), {1, blank, blank, 1}, 31},
      {"paper2", make<paper2>, images("Image\\paper2.png"), {1, blank, blank, 1}, 31},
      {"hono1", make<hono1>, images("Image\\hono01.png"), {0, 1, 1, 0}, 29},
      {"earth1", make<earth1>, images("Image\\earth01.png"), {0, 1, 1, 0}, 29},
      {"wota1", make<wota1>, images("Image\\wota01.png"), {0, 1, 1, 0}, 29},
      {"wind1", make<wind1>, images("Image\\wind01.png"), {0, 1, 1, 0}, 29},
      {"laly2", make<laly2>, images("Image\\laly2.png"), {0, 1, blank, 0}, 31},
      {"pei", make<pei>, images("Image\\pei.png"), {0, 1, blank, 0}, 31},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // The player stands far from the body at (600, 200), so nothing touches it while the body
    // dies.
    place_player(20, 20);
    const fielded e = field(row.make, 600, 200);
    // A strike of exactly the class's max_hp, of element 9 which no class here resists, takes the
    // HP to 0 in one frame.
    strike_down(*e, e->max_hp);
    EXPECT_EQ(e->hp, 0);
    EXPECT_EQ(stage.kill_count(), 1) << "counted at the hit";

    // Only the first dying frame is checked; slot 0 of the shots is the body's own box.
    const dying_watch watch = watch_dying(*e, [&](int32_t frame) {
      if (frame == 1) {
        EXPECT_EQ(e->shots[0].active, 0.0) << "harmless from its first dying frame";
      }
    });
    const std::vector<kit_handle>& pictures = watch.pictures;
    EXPECT_EQ(watch.frames, row.frames);
    EXPECT_EQ(count_log("play Sound\\nochi00.wav"), 1);
    EXPECT_EQ(stage.kill_count(), 1);
    const std::array<int32_t, 4> timers{0, 1, 15, 16};
    for (size_t i = 0; i < timers.size(); ++i) {
      const int32_t cell = row.cells_at_0_1_15_16[i];
      EXPECT_EQ(pictures[static_cast<size_t>(timers[i])],
                cell == blank ? blank_image() : row.sheet[cell])
          << "dying timer " << timers[i];
    }
  }
}

// The damage equals each class's power from the constant table, except the stalker, whose missing
// contact flag leaves its touch at 0.
TEST_F(Flyers, TouchHurtsByPowerButTheStalkerHasNoTouch) {
  const struct {
    const char* name;
    maker make;
    int32_t damage;
  } rows[] = {
      {"torisu1", make<torisu1>, 30}, {"torisu2", make<torisu2>, 45}, {"paper", make<paper>, 50},
      {"paper2", make<paper2>, 30},   {"hono1", make<hono1>, 30},     {"earth1", make<earth1>, 30},
      {"wota1", make<wota1>, 30},     {"wind1", make<wind1>, 15},     {"laly2", make<laly2>, 40},
      {"pei", make<pei>, 40},         {"stalker", make<stalker>, 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const fielded e = field(row.make, 600, 200);
    // With the player's 30 px box (x 300 gives a right edge of 330), this centres the player on
    // the body's centre.
    place_player(centre_x(*e) - 15, centre_y(*e) - 15);
    const int32_t before = player.hp;
    stage.update(player);
    EXPECT_EQ(before - player.hp, row.damage);
  }
}

// glide is the frames it hovers once in range, climb the pixels it rises each frame after that,
// aim_at the frame it aims, speed the length of its dive vector.
TEST_F(Flyers, BirdsHangOutOfRangeThenGlideClimbAndDive) {
  const struct {
    const char* name;
    maker make;
    image_group sheet;
    int32_t glide, climb, aim_at, speed;
    bool trail;
  } rows[] = {
      {"torisu1", make<torisu1>, images("Image\\torisu01.png"), 60, 3, 90, 7, false},
      {"torisu2", make<torisu2>, images("Image\\torisu02.png"), 30, 1, 50, 8, false},
      {"torisu3", make<torisu3>, images("Image\\torisu03.png"), 30, 1, 50, 10, true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // At 800 px the bird neither moves nor counts, so state_timer stays 0 after 100 frames.
    place_player(100, 300);  // 800 px away
    const fielded bird = field(row.make, 900, 300);
    for (int32_t frame = 0; frame < 100; ++frame) stage.update(player);
    EXPECT_EQ(bird->x, 900);
    EXPECT_EQ(bird->y, 300);
    EXPECT_EQ(bird->state_timer, 0) << "does not count out of range";

    place_player(500, 300);  // 400 px: in range; it starts still, so it hovers
    for (int32_t t = 1; t <= row.glide; ++t) {
      stage.update(player);
      if (t == 9 && row.trail) {
        EXPECT_EQ(bird->trail_count, 3) << "a pose every 3 frames";
      }
      if (t == 11) {
        EXPECT_EQ(bird->image, row.sheet[1]) << "cells of 10 frames while gliding";
      }
    }
    EXPECT_EQ(bird->x, 900);
    EXPECT_EQ(bird->y, 300);
    for (int32_t t = row.glide + 1; t < row.aim_at; ++t) stage.update(player);
    // Frames glide + 1 to aim_at - 1 each rise by climb; for torisu1 that is 29 frames of 3 px, so
    // y goes from 300 to 213.
    EXPECT_EQ(bird->y, 300 - (row.aim_at - row.glide - 1) * row.climb);
    EXPECT_EQ(bird->trail_count, 0) << "no trail while climbing";

    // Reads ahead the draw the bird will make, then rewinds so the bird's tick sees the same
    // number.
    rewind_random();
    const int32_t r = random_up_to(100);
    rewind_random();
    // The random part, r * pi / 600, adds between 0 and pi / 6 for r from 0 to 100 to the angle
    // toward the player's x of 500.
    const double angle = std::atan2(static_cast<double>(player.y - bird->y), 500.0 - 900.0) +
                         r * pi / 600 - 0.26179938779166667;
    stage.update(player);  // aims, then climbs once more
    // The cast truncates toward zero, so these are the whole-pixel steps the bird stores in
    // param_a and param_b.
    const int32_t vx = static_cast<int32_t>(std::cos(angle) * row.speed);
    const int32_t vy = static_cast<int32_t>(std::sin(angle) * row.speed);
    EXPECT_EQ(bird->param_a, vx);
    EXPECT_EQ(bird->param_b, vy);
    EXPECT_EQ(bird->state_timer, 0);
    EXPECT_EQ(bird->facing, 0) << "diving left";
    // The aiming frame also climbs once, hence aim_at - glide climbs in all.
    const int32_t top = 300 - (row.aim_at - row.glide) * row.climb;
    EXPECT_EQ(bird->y, top);
    stage.update(player);
    EXPECT_EQ(bird->x, 900 + vx);
    EXPECT_EQ(bird->y, top + vy);
  }
}

TEST_F(Flyers, PaperWeavesThroughTheFloorAndReaimsEverySixtyFrames) {
  const struct {
    const char* name;
    maker make;
    image_group sheet;
  } rows[] = {
      {"paper", make<paper>, images("Image\\paper.png")},
      {"paperura", make<paperura>, images("Image\\paper2.png")},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    place_player(900, 520);
    const fielded spirit = field(row.make, 100, 480);  // its lower part inside the floor
    for (int32_t frame = 1; frame <= 59; ++frame) {
      stage.update(player);
      if (frame == 5) {
        EXPECT_EQ(spirit->image, row.sheet[1]) << "cell (t / 5) % 2";
      }
    }
    // Player centre (915, 535) minus spirit centre (125, 530) gives (790, 5).
    EXPECT_EQ(spirit->param_a, 790);  // the vector between the centres
    EXPECT_EQ(spirit->param_b, 5);
    EXPECT_EQ(spirit->x, 217);
    EXPECT_EQ(spirit->y, 540);
    // After the 59 moving frames the 60th only stands, before the next aim.
    stage.update(player);  // the 60th frame stands still
    EXPECT_EQ(spirit->x, 217);
    EXPECT_EQ(spirit->y, 540);
    place_player(100, 100);
    stage.update(player);
    // The new player centre (115, 115) minus the spirit centre (242, 590) gives (-127, -475).
    EXPECT_EQ(spirit->param_a, -127);
    EXPECT_EQ(spirit->param_b, -475);
    EXPECT_EQ(spirit->x, 218);
    EXPECT_EQ(spirit->y, 537);
  }
}

// The first volley of each shooting flyer: the frame, the kind and how many.
TEST_F(Flyers, FirstVolleys) {
  const struct {
    const char* name;
    maker make;
    int32_t x, y, frame, kind, count;
  } rows[] = {
      {"paper2 rings at 20", make<paper2>, 600, 100, 20, 76, 14},
      {"wota1 rings every 21 frames", make<wota1>, 600, 300, 21, 76, 7},
      {"earth1 after its entry and a dash", make<earth1>, 600, 100, 191, 3, 3},
      {"wind1 after turning at the floor", make<wind1>, 600, 300, 61, 20, 5},
      {"stalker from below the player", make<stalker>, 600, 100, 130, 87, 1},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    place_player(20, 20);
    const fielded e = field(row.make, row.x, row.y);
    int32_t frame = 0;
    // The 400-frame cap ends the loop for a flyer that never fires, leaving frame at 400 so the
    // check fails instead of hanging.
    while (frame < 400 && shots_of_kind(*e, row.kind) == 0) {
      stage.update(player);
      ++frame;
    }
    EXPECT_EQ(frame, row.frame);
    EXPECT_EQ(shots_of_kind(*e, row.kind), row.count);
  }
}

TEST_F(Flyers, Paper2RingsTurnHalfAStepAndItSwaysOverFourSeconds) {
  place_player(20, 20);
  const fielded e = field(make<paper2>, 600, 100);
  std::vector<int32_t> ring_frames;
  int32_t fired = 0;
  for (int32_t t = 1; t <= 240; ++t) {
    // Ticking the enemy alone never updates its shots, so their angles and y can be read as fired.
    e->tick(player);  // its shots stay where they were fired
    const int32_t now = shots_of_kind(*e, 76);
    if (now == fired) continue;
    EXPECT_EQ(now - fired, 14);
    ring_frames.push_back(t);
    // Rings alternate: t / 20 odd (20, 60, 100...) adds half of the pi / 7 step between shots,
    // even (40, 80...) adds nothing.
    const double turn = (t / 20) % 2 == 1 ? pi / 14 : 0.0;
    for (int32_t i = 0; i < 14; ++i) {
      // Expects each ring's shots in the slots straight after the earlier ones, slot 0 being the
      // body.
      const shot& s = e->shots[static_cast<size_t>(1 + fired + i)];
      EXPECT_DOUBLE_EQ(s.angle, i * pi / 7 + turn) << "frame " << t << " shot " << i;
      EXPECT_EQ(s.y, centre_y(*e) - 15);
      EXPECT_EQ(s.power, 30);
    }
    fired = now;
    // Halfway through its 240-frame sway it stands 315 px to the right of its spawn.
    if (t == 120) {
      EXPECT_EQ(e->x, 600 + 315) << "half a sway to the right";
    }
  }
  // Nine rings, one every 20 frames up to 180; the frames 200, 220 and 240 stay quiet.
  EXPECT_EQ(ring_frames, (std::vector<int32_t>{20, 40, 60, 80, 100, 120, 140, 160, 180}));
  EXPECT_EQ(e->x, 600) << "back after a whole sway";
  EXPECT_EQ(e->state_timer, 0) << "wrapped at 240";
}

TEST_F(Flyers, Hono1SteersAStepEveryTenFramesUpToThree) {
  place_player(900, 450);
  const fielded e = field(make<hono1>, 100, 100);
  const image_group sheet = images("Image\\hono01.png");
  for (int32_t frame = 1; frame <= 22; ++frame) {
    stage.update(player);
    if (frame == 9) {
      EXPECT_EQ(e->image, sheet[0]);
    }
    if (frame == 10) {
      EXPECT_EQ(e->image, sheet[1]);
    }
  }
  // 1 a frame for 10 frames, 2 for 10, then 3 from the steer at timer 20.
  EXPECT_EQ(e->x, 136);
  EXPECT_EQ(e->y, 136);
  int32_t fastest = 0;
  for (int32_t frame = 0; frame < 100; ++frame) {
    stage.update(player);
    // Over 100 more frames toward the far player neither velocity part exceeds 3.
    fastest = std::max({fastest, e->param_a, e->param_b});
  }
  EXPECT_EQ(fastest, 3);
  // With the player moved to the top-left corner it steers back until both parts reach -3.
  place_player(20, 20);
  int32_t slowest = 0;
  for (int32_t frame = 0; frame < 150; ++frame) {
    stage.update(player);
    slowest = std::min({slowest, e->param_a, e->param_b});
  }
  EXPECT_EQ(slowest, -3);
}

TEST_F(Flyers, Earth1DriftsInThenDashesAlongAnAimTurnedAFifthOfARadian) {
  {
    // The room is 1200 wide and the body 100, so its right edge is x 1100.
    const fielded walled = field(make<earth1>, 1099, 100);
    for (int32_t frame = 0; frame < 80; ++frame) walled->tick(player);
    // 1100 - 158 = 942: 79 frames of 2 px to the left after the turn.
    EXPECT_EQ(walled->x, 1100 - 79 * 2) << "turned at the right edge in its first frame";
    EXPECT_EQ(walled->y, 180);
    EXPECT_EQ(walled->state, 2);
  }
  place_player(300, 300);
  const fielded e = field(make<earth1>, 600, 100);
  for (int32_t frame = 0; frame < 80; ++frame) e->tick(player);
  ASSERT_EQ(e->state, 2);
  // 80 frames of 2 px to the right from 600 give 760, and 1 px down each gives 180.
  EXPECT_EQ(e->x, 760);
  EXPECT_EQ(e->y, 180);
  EXPECT_EQ(e->image, images("Image\\earth01.png")[0]);

  // The draw of 0 to 40 is divided by 200 in whole numbers: whatever it
  // gives, the aim at the player's corner is turned by -0.2 rad, so
  // (-460, 120) gives the velocity (-7, 3); the top draw, taken as a
  // fraction, would not have turned it at all, (-7, 2).
  for (const int32_t draw : {0, 40}) {
    SCOPED_TRACE(draw);
    const fielded twin = field(make<earth1>, 600, 100);
    for (int32_t frame = 0; frame < 80; ++frame) twin->tick(player);
    // Fixes the next 0-to-40 draw to the given value; the two runs use its lowest and highest
    // values.
    prime_random({{40, draw}});
    twin->tick(player);
    // Both values give (-7, 3), since the draw divided by 200 in whole numbers is always 0.
    EXPECT_EQ(twin->param_a, -7);
    EXPECT_EQ(twin->param_b, 3);
  }
  const int32_t vx = -7;
  const int32_t vy = 3;
  prime_random({{40, 40}});
  // Frames 81 to 101 hold still: x stays 760 while the dash vector is already set.
  for (int32_t frame = 81; frame <= 101; ++frame) e->tick(player);
  EXPECT_EQ(e->x, 760) << "waits 21 frames";
  EXPECT_EQ(e->param_a, vx);
  EXPECT_EQ(e->param_b, vy);
  for (int32_t frame = 102; frame <= 160; ++frame) e->tick(player);
  // Frames 102 to 160 each add the vector, 59 steps in all.
  EXPECT_EQ(e->x, 760 + 59 * vx);
  EXPECT_EQ(e->y, 180 + 59 * vy);
  EXPECT_EQ(e->anim_counter, 59) << "spinning while it dashes";

  e->tick(player);
  EXPECT_EQ(e->state, 3);
  for (int32_t frame = 162; frame <= 191; ++frame) e->tick(player);
  // The first fan of three comes 30 frames after state 3 begins, at frame 191.
  ASSERT_EQ(shots_of_kind(*e, 3), 3);
  const double aim = aim_from(centre_x(*e), centre_y(*e), player);
  EXPECT_DOUBLE_EQ(e->shots[1].angle, aim);
  // The fan is the aim and the aim turned by pi / 8 either way.
  EXPECT_DOUBLE_EQ(e->shots[2].angle, aim + pi / 8);
  EXPECT_DOUBLE_EQ(e->shots[3].angle, aim - pi / 8);
  for (int32_t frame = 192; frame <= 221; ++frame) e->tick(player);
  // A second fan of three 30 frames later, at frame 221.
  EXPECT_EQ(shots_of_kind(*e, 3), 6);
  for (int32_t frame = 222; frame <= 282; ++frame) e->tick(player);
  EXPECT_EQ(e->state, 2) << "the timer reaches 120, then a new dash";
  EXPECT_EQ(e->state_timer, 0);
}

TEST_F(Flyers, Wota1RingsAndDriftsByTheSeed) {
  place_player(300, 500);
  const fielded e = field(make<wota1>, 600, 200);  // more than 200 px above the player
  // Same read-ahead as for the birds: the ring offset, then the two drift bits, in the order wota1
  // draws them.
  rewind_random();
  const int32_t r = random_up_to(100);
  const int32_t drift_x = random_up_to(1);
  const int32_t drift_y = random_up_to(1);
  rewind_random();
  for (int32_t frame = 1; frame <= 21; ++frame) e->tick(player);
  ASSERT_EQ(shots_of_kind(*e, 76), 7);
  for (int32_t i = 0; i < 7; ++i) {
    // Seven shots 2 * pi / 7 apart; r of 0 to 100 turns the ring by up to pi / 7, half a step.
    EXPECT_DOUBLE_EQ(e->shots[static_cast<size_t>(1 + i)].angle, 2 * i * pi / 7 + r * pi / 700);
  }
  EXPECT_EQ(e->param_a, drift_x);
  EXPECT_EQ(e->param_b, drift_y);
  // The drift bit 0 or 1 becomes a step of -1 or 1 on top of the 20 px.
  EXPECT_EQ(e->x, 600 - 20 + (drift_x * 2 - 1)) << "still from spawn it drifts left and up";
  EXPECT_EQ(e->y, 200 - 20 + (drift_y * 2 - 1));
}

TEST_F(Flyers, Wota1StopsRisingAtTheTopOfTheMap) {
  const fielded e = field(make<wota1>, 600, 2);
  int32_t highest = 2;
  for (int32_t frame = 0; frame < 10; ++frame) {
    e->tick(player);
    highest = std::min(highest, e->y);
  }
  // Starting at y 2 it rises to -1, no higher, and param_b turns to 1.
  EXPECT_EQ(highest, -1);
  EXPECT_EQ(e->param_b, 1);
}

TEST_F(Flyers, Wind1PatrolsAndFansWideAfterTheTopNarrowAfterTheFloor) {
  place_player(100, 100);
  const fielded e = field(make<wind1>, 600, 300);
  int32_t frame = 0;
  const auto run_to = [&](int32_t last) {
    while (frame < last) {
      e->tick(player);
      ++frame;
    }
  };
  // 150 px down in 50 frames, 3 a frame; the 100 px body then ends at the floor top, 550.
  run_to(50);
  EXPECT_EQ(e->y, 450);
  EXPECT_EQ(e->state, 0);
  run_to(51);
  EXPECT_EQ(e->state, 2) << "blocked by the floor";
  EXPECT_EQ(e->facing, 0);
  run_to(60);
  EXPECT_EQ(shots_of_kind(*e, 20), 0) << "waits out its 60-frame count";
  // Nothing fires until frame 61, ten frames after the turn at 51.
  run_to(61);
  ASSERT_EQ(shots_of_kind(*e, 20), 5);
  const double low_aim = aim_from(centre_x(*e), centre_y(*e), player);
  // The low fan: five shots spread by pi / 40 steps, the widest pi / 20 from the aim.
  const std::array<double, 5> narrow{0.0, pi / 40, -pi / 40, pi / 20, -pi / 20};
  for (size_t i = 0; i < narrow.size(); ++i) {
    EXPECT_NEAR(e->shots[1 + i].angle, low_aim + narrow[i], 1e-12) << "shot " << i;
  }
  EXPECT_EQ(e->state, 0);
  run_to(211);
  EXPECT_EQ(e->y, 0);
  EXPECT_EQ(e->state, 2) << "turned at the top";
  run_to(243);
  EXPECT_EQ(shots_of_kind(*e, 20), 5);
  run_to(244);
  // The volley after the top adds seven shots to the five still held in slots 1 to 5, landing in
  // slots 6 to 12.
  ASSERT_EQ(shots_of_kind(*e, 20), 12);
  const double high_aim = aim_from(centre_x(*e), centre_y(*e), player);
  // The wide fan steps by pi / 10, up to 3 * pi / 10 either way.
  const std::array<double, 7> wide{
      0.0, pi / 10, -pi / 10, pi / 5, -pi / 5, 3 * pi / 10, -3 * pi / 10};
  for (size_t i = 0; i < wide.size(); ++i) {
    EXPECT_NEAR(e->shots[6 + i].angle, high_aim + wide[i], 1e-12) << "shot " << i;
  }
}

TEST_F(Flyers, Wind1DrawsItsTurningVeilEvenWhileBlinking) {
  const kit_handle picture = make_empty_image(100, 100);
  // Every cell of the sheet is mapped to the same empty picture, so each draw call has an image to
  // draw.
  for (int32_t cell = 0; cell < 3; ++cell)
    image_handles[images("Image\\wind01.png").first + cell] = picture;
  wind1 e;
  e.image = picture;
  const struct {
    int32_t blink;
    int64_t draws;
  } rows[] = {{0, 2}, {2, 1}};
  for (const auto& row : rows) {
    e.blink = row.blink;
    const int64_t before = headless::draw_calls();
    e.draw();
    EXPECT_EQ(headless::draw_calls() - before, row.draws) << "blink " << row.blink;
  }
}

TEST_F(Flyers, BouncersStartRightAndDownAndTurnBackAtTheFloor) {
  const struct {
    const char* name;
    maker make;
    // set_hp_and_power is called only when this is above 0.
    int32_t tuned_hp;  // 0 keeps the class's
    int32_t step_x, step_y;
    // Rise measured after three ticks from one pixel above the floor top.
    int32_t rise_after_three;  // from 1 px above the floor
  } rows[] = {
      {"laly2 at full health", make<laly2>, 0, 1, 1, 0},
      {"laly2 tuned to 250", make<laly2>, 250, 2, 2, 3},
      {"pei", make<pei>, 0, 3, 10, 19},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    {
      const fielded e = field(row.make, 600, 200);
      // The step per frame follows the HP: laly2 moves 1 px at full health and 2 px tuned to 250.
      if (row.tuned_hp > 0) e->set_hp_and_power(row.tuned_hp, e->power);
      e->tick(player);
      EXPECT_EQ(e->x, 600 + row.step_x);
      EXPECT_EQ(e->y, 200 + row.step_y);
    }
    const fielded e = field(row.make, 600, 0);
    if (row.tuned_hp > 0) e->set_hp_and_power(row.tuned_hp, e->power);
    // 550 minus the height minus 1; for laly2's 50 px body that is 499.
    const int32_t above_floor = floor_top - e->height - 1;
    e->y = above_floor;
    for (int32_t frame = 0; frame < 3; ++frame) e->tick(player);
    EXPECT_EQ(above_floor - e->y, row.rise_after_three);
    // param_b of -1 shows the vertical direction turned upward after meeting the floor.
    EXPECT_EQ(e->param_b, -1);
  }
}

TEST_F(Flyers, Laly2RollsFasterTheMoreItIsHurt) {
  const fielded e = field(make<laly2>, 600, 200);
  // At 240 HP it rolls 3 px a frame, so 33 frames move it 99 px and the roll counter reaches 99.
  e->set_hp_and_power(240, 40);  // 3 px a frame
  for (int32_t frame = 0; frame < 33; ++frame) e->tick(player);
  EXPECT_EQ(e->anim_counter, 99);
  EXPECT_EQ(e->x, 600 + 99);
  // The expected cell is (96 / 5) % 2 = 19 % 2 = 1.
  EXPECT_EQ(e->image, images("Image\\laly2.png")[(96 / 5) % 2]);
  e->tick(player);
  // One more step of 3 takes the counter past 99, and it wraps to 0.
  EXPECT_EQ(e->anim_counter, 0) << "past 99 back to 0";
}

TEST_F(Flyers, StalkerCirclesThePlayerThroughWallsAndShootsFromFourSides) {
  place_player(500, 420);  // centre (515, 435): the lowest stops lie in the floor
  const fielded e = field(make<stalker>, 0, 0);
  std::vector<int32_t> firing_frames;
  for (int32_t d = 1; d <= 521; ++d) {
    const int32_t had = shots_of_kind(*e, 87);
    const int32_t was_x = e->x;
    const int32_t was_y = e->y;
    e->tick(player);
    // A frame that adds a kind-87 shot is a firing frame; the body must not have moved in it.
    if (shots_of_kind(*e, 87) != had) {
      firing_frames.push_back(d);
      EXPECT_EQ(e->x, was_x) << "it stands still to shoot";
      EXPECT_EQ(e->y, was_y);
    }
    if (d == 50) {
      EXPECT_EQ(e->x, 596);
      EXPECT_EQ(e->y, 516);
    }
    if (d == 100 || d == 129) {
      EXPECT_EQ(e->x, 490);
      EXPECT_EQ(e->y, 560) << "inside the floor";
    }
    if (d == 230) {
      EXPECT_EQ(e->x, 340);
    }
    if (d == 360) {
      EXPECT_EQ(e->y, 260);
    }
  }
  // Four volleys 130 frames apart, one from each stop around the player.
  EXPECT_EQ(firing_frames, (std::vector<int32_t>{130, 260, 390, 520}));
  // One shot a volley, in firing order: 3 * pi / 2, upward from below, then 0 from the left, pi /
  // 2 from above, pi from the right.
  const std::array<double, 4> angles{angles::three_half_pi, 0.0, angles::half_pi, angles::pi};
  for (size_t i = 0; i < angles.size(); ++i)
    EXPECT_EQ(e->shots[i].angle, angles[i]) << "shot " << i;
  // At frame 521 the timer wraps to 0, starting the circle again.
  EXPECT_EQ(e->state_timer, 0) << "a 521-frame cycle";
}

TEST_F(Flyers, StalkerTakesNoHitAndNeverDies) {
  const fielded e = field(make<stalker>, 600, 100);
  for (int32_t frame = 0; frame < 5; ++frame) {
    strike(*e, 5000);
    stage.update(player);
    // A strike of 5000 each frame leaves the HP at 1000 and the blink at 1, and no kill is
    // counted.
    EXPECT_EQ(e->hp, 1000);
    EXPECT_EQ(e->blink, 1);
  }
  EXPECT_EQ(stage.kill_count(), 0);
}

TEST_F(Flyers, StalkerShimmerDrawsEighteenRandomNumbersEveryDrawing) {
  stalker e;
  e.image = make_empty_image(50, 50);
  rewind_random();
  const int64_t before = headless::draw_calls();
  e.draw();
  // Nine draw calls each time the shimmer is drawn.
  EXPECT_EQ(headless::draw_calls() - before, 9);
  const int32_t after_drawing = random_up_to(1000000);
  rewind_random();
  for (int32_t i = 0; i < 18; ++i) random_up_to(2);
  // The number after drawing equals the one after eighteen draws of up to 2, so one drawing
  // advances the generator by exactly eighteen draws.
  EXPECT_EQ(random_up_to(1000000), after_drawing);
}

}  // namespace
