// The ring casters and lungers, each fielded in an open room with the
// player placed: their rings by frame, kind and mode, the random choices
// under the run's fixed seed, their moves, dying and touch.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "enemies/alt.h"
#include "enemies/barumu.h"
#include "enemies/flyer_arena.h"
#include "enemies/himoq.h"
#include "enemies/himoq2.h"
#include "enemies/majin2.h"
#include "enemies/majin3.h"
#include "fixtures/enemy_maker.h"
#include "platform/headless.h"

namespace {

using angles::pi;
using angles::two_pi;
using RingCasters = flyer_arena;
// Its feet therefore sit 100 below, at y 550, the height every alt row uses so that its first
// frame lands it.
constexpr int32_t on_floor_100 = 450;  // a 100-tall body standing on the arena floor

// Each row builds a new instance through its maker, so no state carries from one class to the
// next, and compares the class's fixed numbers with the row.
TEST_F(RingCasters, ConstantTables) {
  // F and C are bit flags, so F | C in a row marks a class as both flying and hurting on contact.
  constexpr int32_t F = enemy_flag::flying;
  constexpr int32_t C = enemy_flag::contact;
  const struct {
    const char* name;
    maker make;
    int32_t hp, width, height, power, shots, flags;
    // Pairs of element and value for the entries the class sets; barumu's empty list means it sets
    // none.
    std::vector<affinity_entry> affinities;
  } rows[] = {
      {"alt", make<alt>, 260, 100, 100, 45, 200, C, {{elements::slash, 0}}},
      {"barumu", make<barumu>, 3500, 250, 250, 30, 500, 0, {}},
      {"majin2", make<majin2>, 1000, 150, 150, 30, 200, F | C, {{7, 0}, {8, 2}}},
      {"majin3", make<majin3>, 3000, 100, 100, 30, 400, F | C, {{7, 0}, {8, 2}}},
      {"himoq", make<himoq>, 200, 100, 100, 45, 200, F | C,
       {{elements::strike, 2}, {elements::fire, 0}}},
      {"himoq2", make<himoq2>, 1000, 300, 300, 45, 200, F | C,
       {{elements::strike, 2}, {elements::fire, 0}}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const auto e = row.make();
    // The flag bits are turned into 0 or 1 because expect_class_numbers takes the two flags as
    // plain numbers.
    const int32_t flying = (row.flags & F) != 0 ? 1 : 0;
    const int32_t contact = (row.flags & C) != 0 ? 1 : 0;
    expect_class_numbers(
        *e, {row.hp, row.width, row.height, row.power, row.shots, flying, contact, row.affinities});
    EXPECT_EQ(e->element, 0);
  }
}

// Beaten by one hit: the kill counts at the hit; the dying lasts 28 frames
// after the first, with or without the death sound; the lungers' dying
// bodies keep hurting.
TEST_F(RingCasters, DyingSequences) {
  // For each class: where to field it, the image group its dying pictures come from, which cell of
  // that group shows at dying timers 0, 1, 15 and 16, how often the death sound plays, and what a
  // frame of touching the dying body costs.
  const struct {
    const char* name;
    maker make;
    int32_t x, y;
    image_group sheet;
    std::array<int32_t, 4> cells_at_0_1_15_16;
    int32_t sounds;
    int32_t dying_touch;
  } rows[] = {
      {"alt", make<alt>, 600, on_floor_100, images("Image\\alt.png"), {0, 1, 1, 0}, 1, 0},
      {"barumu, silent", make<barumu>, 600, 300, images("Image\\barumu.png"), {0, 0, 1, 1}, 0, 0},
      {"majin2", make<majin2>, 600, 50, images("Image\\majin2.png"), {0, 1, 1, 0}, 1, 0},
      {"majin3", make<majin3>, 600, 50, images("Image\\majin3.png"), {0, 1, 1, 0}, 1, 0},
      {"himoq", make<himoq>, 600, 200, images("Image\\himoq.png"), {0, 0, 0, 0}, 1, 45},
      {"himoq2", make<himoq2>, 600, 100, images("Image\\himoq.png"), {0, 0, 0, 0}, 1, 45},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // The player starts in the far corner so nothing touches it before the killing hit.
    place_player(20, 20);
    const fielded e = field(row.make, row.x, row.y);
    stage.update(player);
    // One hit worth its whole max_hp takes hp to exactly 0, so the kill is counted at this frame.
    strike_down(*e, e->max_hp);
    ASSERT_EQ(e->hp, 0);
    EXPECT_EQ(stage.kill_count(), 1);

    int32_t hp_before = 0;
    // The callback gets each dying frame's number: in frame 1 the 30x30 player is centred on the
    // body (hence the minus 15) and its hp is noted, so frame 2 can measure a single frame of
    // touch, 45 for the lungers and 0 for the rest.
    const dying_watch watch = watch_dying(*e, [&](int32_t frame) {
      if (frame == 1) {
        place_player(centre_x(*e) - 15, centre_y(*e) - 15);
        hp_before = player.hp;
      }
      if (frame == 2) {
        EXPECT_EQ(hp_before - player.hp, row.dying_touch) << "touching the dying body";
      }
    });
    const std::vector<kit_handle>& pictures = watch.pictures;
    EXPECT_EQ(watch.frames, 29);
    EXPECT_EQ(count_log("play Sound\\nochi00.wav"), row.sounds);
    EXPECT_EQ(stage.kill_count(), 1);
    const std::array<int32_t, 4> timers{0, 1, 15, 16};
    for (size_t i = 0; i < timers.size(); ++i) {
      // pictures is indexed by dying timer; for alt, for example, timer 15 must show cell 1 of its
      // sheet and timer 16 cell 0.
      EXPECT_EQ(pictures[static_cast<size_t>(timers[i])], row.sheet[row.cells_at_0_1_15_16[i]])
          << "dying timer " << timers[i];
    }
  }
}

// Barumu, the only class without the contact flag in the table above, is the one row that expects
// no damage.
TEST_F(RingCasters, TouchHurtsByPowerButTheGiantHasNoTouch) {
  const struct {
    const char* name;
    maker make;
    int32_t x, y, damage;
  } rows[] = {
      {"alt", make<alt>, 600, on_floor_100, 45}, {"barumu", make<barumu>, 600, 300, 0},
      {"majin2", make<majin2>, 600, 50, 30},     {"majin3", make<majin3>, 600, 50, 30},
      {"himoq", make<himoq>, 600, 200, 45},      {"himoq2", make<himoq2>, 600, 100, 45},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const fielded e = field(row.make, row.x, row.y);
    // Centring the 30x30 player on the body makes the touch certain, whatever the body's size.
    place_player(centre_x(*e) - 15, centre_y(*e) - 15);
    const int32_t before = player.hp;
    stage.update(player);
    EXPECT_EQ(before - player.hp, row.damage);
  }
}

TEST_F(RingCasters, AltDecidesEveryFrameByTheSeed) {
  place_player(20, 20);
  const fielded e = field(make<alt>, 600, on_floor_100);
  // The landing frame also moves it 5 px, from 600 to 605.
  e->tick(player);
  ASSERT_EQ(e->state, 1) << "landed in its first frame";
  EXPECT_EQ(e->x, 605) << "5 px a frame while in the air state";

  // Rewinding puts the run's random sequence back to the fixed seed, so the draws the test makes
  // here are the same draws the enemy will make once it is rewound again.
  rewind_random();
  int32_t draws = 0;
  int32_t r = 1000;
  // The loop counts draws until one is 99 or less, with a cap of 1000. If the third draw were the
  // first at or below 99, alt must stay in state 1 for two frames and leave it in the third. It
  // goes to state 2 when that draw is 29 or less, otherwise to state 3.
  while (r > 99 && draws < 1000) {
    r = random_up_to(1000);
    ++draws;
  }
  rewind_random();
  // Each deciding frame has to use exactly one draw, or the replay would drift from the counted
  // sequence.
  for (int32_t frame = 1; frame < draws; ++frame) {
    e->tick(player);
    ASSERT_EQ(e->state, 1) << "still deciding at draw " << frame;
  }
  e->tick(player);
  EXPECT_EQ(e->state, r <= 29 ? 2 : 3) << "after " << draws << " draws";
  // Deciding frames do not move it.
  EXPECT_EQ(e->x, 605);
}

TEST_F(RingCasters, AltCastsTwoRingsCarryingItsAim) {
  place_player(200, 300);
  const fielded e = field(make<alt>, 600, on_floor_100);
  e->tick(player);
  // The casting state is forced directly, skipping the random decision.
  e->state = 2;
  for (int32_t t = 1; t < 60; ++t) {
    e->tick(player);
    if (t == 10) {
      EXPECT_EQ(e->image, images("Image\\alt.png")[1]) << "cells of 10 frames";
    }
  }
  EXPECT_EQ(shots_of_kind(*e, 84), 0);
  EXPECT_EQ(e->x, 605 + 59) << "creeps 1 px a frame";
  e->tick(player);
  // The two rings come in the frame when its timer reaches 60, fifteen shots each.
  ASSERT_EQ(shots_of_kind(*e, 84), 30);
  // The aim angle times 1000, truncated to an integer, is what both rings carry in their mode
  // field.
  const int32_t m = static_cast<int32_t>(aim_from(centre_x(*e), centre_y(*e), player) * 1000);
  for (int32_t i = 0; i < 15; ++i) {
    const shot& first = e->shots[static_cast<size_t>(1 + i)];
    const shot& second = e->shots[static_cast<size_t>(16 + i)];
    // The first ring fills slots 1 to 15 at i times 2π/15. The second fills 16 to 30 at the same
    // angles less a full turn, so both point the same way.
    EXPECT_DOUBLE_EQ(first.angle, i * two_pi / 15) << "shot " << i;
    EXPECT_DOUBLE_EQ(second.angle, i * two_pi / 15 - two_pi) << "shot " << i;
    EXPECT_EQ(first.mode, m);
    EXPECT_EQ(second.mode, m);
    // Alt's power is 45, and a fifth of that is 9.
    EXPECT_EQ(first.power, 9) << "a fifth of its power";
  }
  // By timer 90 it has gone back to deciding, with its timer reset.
  for (int32_t t = 61; t <= 90; ++t) e->tick(player);
  EXPECT_EQ(e->state, 1);
  EXPECT_EQ(e->state_timer, 0);
}

TEST_F(RingCasters, AltWithAFullTableFiresOnlyWhatFits) {
  const fielded e = field(make<alt>, 600, on_floor_100);
  e->tick(player);
  // Marking slots 1 to 194 as taken leaves only 195 to 199 free. All 5 must be filled, and none of
  // the taken slots overwritten.
  for (int32_t i = 1; i < 195; ++i) e->shots[static_cast<size_t>(i)].kind = 1;  // five slots left
  e->state = 2;
  for (int32_t t = 1; t <= 60; ++t) e->tick(player);
  EXPECT_EQ(shots_of_kind(*e, 84), 5);
  for (int32_t i = 195; i < 200; ++i) EXPECT_EQ(e->shots[static_cast<size_t>(i)].kind, 84);
}

// The edge row starts 2 px short of where it must end, 1100, so its first frame lifts it 14 px and
// the dash ends turned to facing 0.
TEST_F(RingCasters, AltDashesJumpingAtWhatBlocksIt) {
  const struct {
    const char* name;
    int32_t x;
    int32_t y_after_first, x_at_end, facing_at_end;
  } rows[] = {
      {"open floor", 300, on_floor_100, 300 + 42 * 3, 1},
      {"at the right edge", 1098, on_floor_100 - 14, 1100, 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const fielded e = field(make<alt>, row.x, on_floor_100);
    e->tick(player);
    // The landing frame moved it 5 px, so x is set back and the dash starts exactly at row.x.
    e->x = row.x;
    e->state = 3;
    const image_group sheet = images("Image\\alt.png");
    // The cell index is frame / 3: 2, 5, 8, 11 and 14 give 0, 1, 2, 3 and 4.
    const std::array<int32_t, 5> cells_by_frame{0, 1, 2, 1, 0};  // frames 2, 5, 8, 11, 14
    for (int32_t frame = 1; frame <= 41; ++frame) {
      e->tick(player);
      if (frame == 1) {
        EXPECT_EQ(e->y, row.y_after_first);
      }
      if (frame % 3 == 2 && frame <= 14) {
        EXPECT_EQ(e->image, sheet[cells_by_frame[static_cast<size_t>(frame / 3)]])
            << "frame " << frame;
      }
    }
    EXPECT_NE(e->state, 3) << "41 frames";
    EXPECT_EQ(e->x, row.x_at_end);
    EXPECT_EQ(e->facing, row.facing_at_end);
  }
}

// A 250-tall body resting at y 300. Starting at 600 it drifts 2 px a frame for 24 frames, to 552.
// Started at x 1, it turns at the left edge and still makes 23 steps of 2 px, ending at 46.
TEST_F(RingCasters, BarumuDriftsWhileAirborneThenStaysAndFiresSpirals) {
  const struct {
    const char* name;
    int32_t x;
    int32_t landed_x;
  } rows[] = {
      {"drifting left", 600, 600 - 24 * 2},
      {"turned at the left edge", 1, 0 + 23 * 2},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const fielded e = field(make<barumu>, row.x, 100);
    for (int32_t frame = 1; frame <= 150; ++frame) e->tick(player);
    EXPECT_EQ(e->y, 300) << "on the floor";
    EXPECT_EQ(e->x, row.landed_x);
    EXPECT_EQ(shots_of_kind(*e, 110), 0);

    rewind_random();
    // The replayed draw gives the spiral's starting angle, between 0 and 2π. The five shots follow
    // at steps of 1.2566370614, about a fifth of a turn.
    const double c = random_up_to(200) * pi / 100;
    rewind_random();
    e->tick(player);  // its timer reaches 150: the first frame only switched to state 2
    ASSERT_EQ(shots_of_kind(*e, 110), 5);
    for (int32_t k = 0; k < 5; ++k) {
      const shot& s = e->shots[static_cast<size_t>(k)];
      EXPECT_DOUBLE_EQ(s.angle, c + k * 1.2566370614);
      EXPECT_EQ(s.mode, 0);
      EXPECT_EQ(s.x, centre_x(*e) - 10);
    }
    EXPECT_EQ(e->state, 3);
    // Another 150 frames bring the second spiral, with mode 1 and state back at 2, and the body
    // never moves from where it landed.
    for (int32_t frame = 152; frame <= 301; ++frame) e->tick(player);
    ASSERT_EQ(shots_of_kind(*e, 110), 10);
    EXPECT_EQ(e->shots[5].mode, 1) << "the next spirals turn the other way";
    EXPECT_EQ(e->state, 2);
    EXPECT_EQ(e->x, row.landed_x);
  }
}

TEST_F(RingCasters, Majin2KeepsToTheTopBand) {
  // param_b is its vertical speed. Going down 3 px from y 95, it passes 98 and reaches 101 before
  // turning, so the band's lower turning point is there. Going up from 5, it reaches -1 before
  // turning.
  const struct { int32_t y, speed, extreme; } rows[] = {{95, 3, 101}, {5, -3, -1}};
  for (const auto& row : rows) {
    const fielded e = field(make<majin2>, 300, row.y);
    e->param_b = row.speed;
    int32_t lowest = row.y;
    int32_t highest = row.y;
    for (int32_t frame = 0; frame < 30; ++frame) {
      e->tick(player);
      lowest = std::max(lowest, e->y);
      highest = std::min(highest, e->y);
    }
    EXPECT_EQ(row.speed > 0 ? lowest : highest, row.extreme) << "from y " << row.y;
    // A single reversal in 30 frames shows that the turn does not flicker at the band's edge.
    EXPECT_EQ(e->param_b, -row.speed) << "reversed once";
  }
}

TEST_F(RingCasters, Majin2FloatsDecidesAndAttacksByTheSeed) {
  place_player(300, 400);
  const fielded e = field(make<majin2>, 600, 50);
  for (int32_t frame = 1; frame <= 60; ++frame) e->tick(player);
  EXPECT_EQ(e->x, 900) << "5 px a frame for 60 frames";
  EXPECT_EQ(e->state, 2);

  // The deciding frame draws in this order: speed, then facing, then whether to attack, attacking
  // when the third draw is over 399. The replay must draw in that same order.
  rewind_random();
  const int32_t speed = random_up_to(6) - 3;
  const int32_t facing = random_up_to(1);
  const int32_t attacks = random_up_to(1000) > 399 ? 3 : 0;
  rewind_random();
  e->tick(player);
  EXPECT_EQ(e->param_b, speed);
  EXPECT_EQ(e->facing, facing);
  EXPECT_EQ(e->state, attacks);

  // The attack state is forced. Its first frame fires one kind-78 shot aimed at the player from
  // centre less 50, and a 16-shot kind-61 ring from centre less 10 that starts on the aim and
  // steps by a sixteenth of the constant 3.1415926205 times 2.
  e->state = 3;
  e->state_timer = 0;
  e->tick(player);
  const double aim = aim_from(centre_x(*e), centre_y(*e), player);
  ASSERT_EQ(shots_of_kind(*e, 78), 1);
  ASSERT_EQ(shots_of_kind(*e, 61), 16);
  EXPECT_DOUBLE_EQ(e->shots[1].angle, aim);
  EXPECT_EQ(e->shots[1].mode, 6);
  EXPECT_EQ(e->shots[1].x, centre_x(*e) - 50);
  for (int32_t i = 0; i < 16; ++i) {
    const shot& s = e->shots[static_cast<size_t>(2 + i)];
    EXPECT_DOUBLE_EQ(s.angle, aim + i * 3.1415926205 * 0.125);
    EXPECT_EQ(s.mode, 4);
    EXPECT_EQ(s.x, centre_x(*e) - 10);
  }
  EXPECT_EQ(e->image, images("Image\\majin2.png")[1]);
  for (int32_t frame = 2; frame < 51; ++frame) e->tick(player);
  EXPECT_EQ(e->state, 3);
  // The next float leans toward the player, who is to its left.
  rewind_random();
  // One more draw at the end of the attack sets the facing for the next float. A draw under 21 of
  // up to 50 gives facing 1.
  const int32_t lean = random_up_to(50) < 21 ? 1 : 0;
  rewind_random();
  e->tick(player);
  EXPECT_EQ(e->state, 0) << "51 attack frames";
  EXPECT_EQ(e->facing, lean);
}

TEST_F(RingCasters, Majin3CastsFadesJumpsAndReappears) {
  place_player(300, 400);
  const fielded e = field(make<majin3>, 600, 50);
  for (int32_t frame = 1; frame < 30; ++frame) e->tick(player);
  EXPECT_EQ(shots_of_kind(*e, 61), 0);

  rewind_random();
  std::array<int32_t, 32> modes{};
  // Each of the 32 shots takes one draw in slot order, in pairs. The first of each pair adds its
  // draw to 3 and the second adds its draw to 4.
  for (size_t i = 0; i < modes.size(); ++i) modes[i] = (i % 2 == 0 ? 3 : 4) + random_up_to(2);
  rewind_random();
  e->tick(player);  // t 30: along its last jump, none yet, so angle 0
  ASSERT_EQ(shots_of_kind(*e, 61), 32);
  for (int32_t i = 0; i < 16; ++i) {
    const shot& a = e->shots[static_cast<size_t>(1 + 2 * i)];
    const shot& b = e->shots[static_cast<size_t>(2 + 2 * i)];
    EXPECT_DOUBLE_EQ(a.angle, i * 3.1415926205 * 0.125);
    // The second shot of each pair is offset by 0.19634953878125, half of one ring step.
    EXPECT_DOUBLE_EQ(b.angle, i * 3.1415926205 * 0.125 + 0.19634953878125);
    EXPECT_EQ(a.mode, modes[static_cast<size_t>(2 * i)]);
    EXPECT_EQ(b.mode, modes[static_cast<size_t>(2 * i + 1)]);
  }
  for (int32_t frame = 31; frame <= 40; ++frame) e->tick(player);
  // The frame at timer 40 casts another 32, making 64.
  EXPECT_EQ(shots_of_kind(*e, 61), 64);
  for (int32_t frame = 41; frame <= 60; ++frame) e->tick(player);
  EXPECT_EQ(e->state, 2);

  const image_group sheet = images("Image\\majin3.png");
  for (int32_t t = 1; t <= 61; ++t) {
    e->tick(player);
    if (t == 4 || t == 5) {
      // Fading shows cell 2 at t 4 and nothing at t 5.
      EXPECT_EQ(e->image, t == 4 ? sheet[2] : blank_image()) << "fading, t " << t;
    }
  }
  EXPECT_EQ(e->state, 3) << "61 fading frames";

  for (int32_t t = 1; t < 30; ++t) {
    // While it is gone, a 100-point strike each frame leaves its 3000 hp untouched.
    strike(*e, 100);
    stage.update(player);
    EXPECT_EQ(e->hp, 3000) << "gone, it takes no hit";
  }
  // Clearing the player's shot keeps the last strike out of the jump frame.
  player.shots[0].reset();
  rewind_random();
  // The jump draws an angle of up to 1000 times 3.1415926205 / 500, about a full turn. The cosine
  // and sine times 10000, truncated, go to param_a and param_b.
  const double angle = random_up_to(1000) * 3.1415926205 / 500;
  rewind_random();
  const int32_t was_x = e->x;
  const int32_t was_y = e->y;
  e->tick(player);
  const int32_t dx = static_cast<int32_t>(std::cos(angle) * 10000);
  const int32_t dy = static_cast<int32_t>(std::sin(angle) * 10000);
  EXPECT_EQ(e->param_a, dx);
  EXPECT_EQ(e->param_b, dy);
  // It moves a fiftieth of those values, up to 200 px, against that direction. It is clamped to x
  // 0 to room_width minus 100 and to y 0 to 100.
  EXPECT_EQ(e->x, std::clamp(static_cast<int32_t>(was_x - dx * 0.02), 0, room_width - 100));
  EXPECT_EQ(e->y, std::clamp(static_cast<int32_t>(was_y - dy * 0.02), 0, 100));
  EXPECT_EQ(e->state, 4);
  for (int32_t t = 1; t <= 41; ++t) e->tick(player);
  EXPECT_EQ(e->state, 0) << "41 frames appearing";
}

TEST_F(RingCasters, Majin3JumpStaysInsideTheMapAndTheBand) {
  // It starts in the bottom-right corner of its band, so a jump in most directions would leave the
  // band without the clamp.
  const fielded e = field(make<majin3>, 1090, 90);
  e->state = 3;
  e->state_timer = 29;
  for (int32_t jump = 0; jump < 40; ++jump) {
    e->tick(player);
    EXPECT_GE(e->x, 0);
    EXPECT_LE(e->x, room_width - 100);
    EXPECT_GE(e->y, 0);
    EXPECT_LE(e->y, 100);
    // Each jump switches it to state 4, so the state and timer are set back before every frame to
    // force forty jumps, each with its own angle.
    e->state = 3;
    e->state_timer = 29;
  }
}

TEST_F(RingCasters, HimoqCreepsBurstsCreepsAndLunges) {
  place_player(200, 400);
  const fielded e = field(make<himoq>, 600, 300);
  // Over 101 frames it creeps from (600, 300) to (701, 199).
  for (int32_t frame = 1; frame <= 101; ++frame) e->tick(player);
  EXPECT_EQ(e->state, 1);
  EXPECT_EQ(e->x, 701) << "1 px a frame in its facing";
  EXPECT_EQ(e->y, 199) << "and up while param_b is 0";

  e->tick(player);  // the burst
  ASSERT_EQ(shots_of_kind(*e, 3), 4);
  const double aim = aim_from(centre_x(*e), centre_y(*e), player);
  const std::array<double, 4> cross{0.0, angles::half_pi, pi, angles::three_half_pi};
  // The burst is four shots, a quarter turn apart, starting on the aim.
  for (size_t i = 0; i < cross.size(); ++i) EXPECT_DOUBLE_EQ(e->shots[1 + i].angle, aim + cross[i]);
  EXPECT_EQ(e->facing, 0) << "faces the player";
  EXPECT_EQ(e->param_b, 1) << "the player is below: it creeps down now";
  for (int32_t frame = 103; frame <= 117; ++frame) e->tick(player);
  EXPECT_EQ(e->state, 2) << "16 burst frames";
  // Now it faces left with param_b 1, so another 101 frames bring it back to (600, 300).
  for (int32_t frame = 118; frame <= 218; ++frame) e->tick(player);
  EXPECT_EQ(e->state, 3);
  EXPECT_EQ(e->x, 701 - 101);
  EXPECT_EQ(e->y, 199 + 101);

  e->tick(player);  // the lunge aims at timer 0
  const double lunge = aim_from(centre_x(*e), centre_y(*e), player);
  // The lunge velocity is the aim's cosine and sine times 10, truncated. After 30 still frames it
  // moves 40 frames at that velocity, so it ends at the start plus 40 velocities.
  const int32_t vx = static_cast<int32_t>(std::cos(lunge) * 10);
  const int32_t vy = static_cast<int32_t>(std::sin(lunge) * 10);
  EXPECT_EQ(e->param_a, vx);
  EXPECT_EQ(e->param_b, vy);
  const int32_t start_x = e->x;
  const int32_t start_y = e->y;
  for (int32_t frame = 220; frame <= 248; ++frame) e->tick(player);
  EXPECT_EQ(e->x, start_x) << "still for 30 frames";
  for (int32_t frame = 249; frame <= 288; ++frame) e->tick(player);
  EXPECT_EQ(e->x, start_x + 40 * vx);
  EXPECT_EQ(e->y, start_y + 40 * vy);
  e->tick(player);
  EXPECT_EQ(e->state, 0) << "71 lunge frames";
  // The next creep goes down again, toward the player.
  EXPECT_EQ(e->param_b, 1);
}

// Its vertical creep and its lunge fall through platforms; tiles still
// stop them.
TEST_F(RingCasters, HimoqSinksThroughPlatforms) {
  // The test board is spawned at x 620 with its top at y 300, exactly under the 100-tall himoq's
  // bottom. Its alive flag is cleared before and after each row so the same slot is reused.
  std::array<test_platform, 1> boards{};
  const struct {
    const char* name;
    int32_t state, timer, param_a, param_b, drop;
  } rows[] = {
      {"creeping", 0, 0, 0, 1, 1},
      {"creeping after the burst", 2, 0, 0, 1, 1},
      {"lunging", 3, 30, 0, 10, 10},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const fielded e = field(make<himoq>, 600, 200);
    boards[0].alive = 0;
    ASSERT_NE(stage.spawn_enemy(boards, 620, 300, 1), -1);
    e->state = row.state;
    e->state_timer = row.timer;
    e->param_a = row.param_a;
    e->param_b = row.param_b;
    e->tick(player);
    // A one-frame drop of 1 px while creeping, or 10 px while lunging, shows the board did not
    // hold it.
    EXPECT_EQ(e->y, 200 + row.drop);
    boards[0].alive = 0;
  }
  // Its bottom rests on the floor's top, so a downward creep must leave y unchanged.
  const fielded e = field(make<himoq>, 600, floor_top - 100);
  e->param_b = 1;
  e->tick(player);
  EXPECT_EQ(e->y, floor_top - 100) << "the floor holds it";
}

TEST_F(RingCasters, Himoq2HangsStillAndBurstsAroundAGap) {
  place_player(600, 520);
  const fielded e = field(make<himoq2>, 600, 200);
  for (int32_t frame = 1; frame <= 101; ++frame) e->tick(player);
  EXPECT_EQ(e->x, 600);
  EXPECT_EQ(e->y, 200);
  e->tick(player);
  ASSERT_EQ(shots_of_kind(*e, 3), 18);
  const double aim = aim_from(centre_x(*e), centre_y(*e), player);
  EXPECT_DOUBLE_EQ(e->shots[1].angle, aim);
  // Slot 1 holds the aimed shot. Slots 2 to 18 hold i from 4 to 20 at aim plus i times π/12, from
  // π/3 to 5π/3. That leaves 60 degrees clear on each side of the aimed shot.
  for (int32_t i = 4; i <= 20; ++i) {
    const double angle = e->shots[static_cast<size_t>(i - 2)].angle;
    EXPECT_DOUBLE_EQ(angle, aim + i * pi / 12);
    EXPECT_GE(angle - aim, pi / 3 - 1e-12) << "60 degrees clear";
    EXPECT_LE(angle - aim, 2 * pi - pi / 3 + 1e-12);
  }
  for (int32_t frame = 103; frame <= 219; ++frame) e->tick(player);
  ASSERT_EQ(e->state, 3);
  EXPECT_EQ(e->y, 200) << "no creeping";
  const double lunge = aim_from(centre_x(*e), centre_y(*e), player);
  // Its lunge speed is 3, the aim's cosine and sine times 3, truncated. The player below makes vy
  // positive.
  const int32_t vx = static_cast<int32_t>(std::cos(lunge) * 3);
  const int32_t vy = static_cast<int32_t>(std::sin(lunge) * 3);
  ASSERT_GT(vy, 0);
  for (int32_t frame = 220; frame <= 289; ++frame) e->tick(player);
  EXPECT_EQ(e->x, 600 + 40 * vx);
  EXPECT_EQ(e->y, 200 + 40 * vy) << "straight into the floor";
  // The lunge is not stopped by the floor.
  EXPECT_GT(e->y + e->height, floor_top);
}

TEST_F(RingCasters, LungersDrawTheirLungeTurned) {
  const kit_handle picture = make_empty_image(100, 100);
  const struct {
    const char* name;
    maker make;
    int32_t state, timer, blink;
    int64_t draws;
  } rows[] = {
      {"himoq creeping", make<himoq>, 0, 0, 0, 1},
      {"himoq lunging, three afterimages", make<himoq>, 3, 9, 0, 4},
      {"himoq lunging, blinking off", make<himoq>, 3, 9, 2, 3},
      {"himoq2 creeping", make<himoq2>, 0, 0, 0, 1},
      {"himoq2 lunging, ten blue copies", make<himoq2>, 3, 9, 0, 11},
      {"himoq2 blinking off", make<himoq2>, 3, 9, 2, 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const fielded e = field(row.make, 600, 100);
    // Stepping the timer by 3 from 0 up to the row's timer, with a tick at each step, leaves the
    // lunge state the draw depends on. The image is set before every tick so each drawn copy uses
    // the test picture.
    for (int32_t t = 0; t <= row.timer; t += 3) {
      e->state = row.state;
      e->state_timer = t;
      e->image = picture;
      e->tick(player);
    }
    e->image = picture;
    e->blink = row.blink;
    // Taking the difference counts only the draws made by this one call. A himoq lunge draws its
    // body plus three afterimages, 4 in all, and with blink 2 it draws 3.
    const int64_t before = headless::draw_calls();
    e->draw();
    EXPECT_EQ(headless::draw_calls() - before, row.draws);
  }
}

}  // namespace
