// The ground walkers: their numbers, where they walk and turn in their
// first frames, meka1's stalls and pauses, the sprinters' runs and rests,
// the zombie's rising, kibaku's blast and every dying sequence.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "enemies/bnochi.h"
#include "enemies/kibaku.h"
#include "enemies/laly.h"
#include "enemies/laly4.h"
#include "enemies/meka1.h"
#include "enemies/nochi1.h"
#include "enemies/nochi2.h"
#include "enemies/nukezonbi.h"
#include "enemies/rnochi.h"
#include "enemies/tintara1.h"
#include "enemies/tintara2.h"
#include "enemies/uranochi.h"
#include "enemies/walker_arena.h"
#include "platform/headless.h"

namespace {

using Walkers = walker_arena;

// The ledge room: floor top 200 over x 0-299 and 400-599 (code 5 over
// 400-449), a wall at x 550-599 standing on it (y 150-199).
constexpr int32_t small = 150;  // standing y of a 50 px body
// Both values are the floor top 200 less the body's height: 200 - 50 = 150 and 200 - 100 = 100.
// The nukezonbi, 150 px tall, is placed at floor_top - 150 instead.
constexpr int32_t tall = 100;   // of a 100 px body

// Each row builds the class with its default constructor and compares the fields in the order hp,
// width, height, power, shots, flying, contact. The affinities text lists only the elements that
// are not normal, as index=value separated by spaces, so "" means every element is normal.
TEST_F(Walkers, ConstantTables) {
  const struct {
    const char* name;
    built_numbers got, want;
  } cases[] = {
      {"nochi1", numbers_of<nochi1>(), {30, 50, 50, 20, 1, 0, 1, "0=2 1=0"}},
      {"nochi2", numbers_of<nochi2>(), {40, 50, 50, 20, 1, 0, 1, "0=2 1=0"}},
      {"rnochi", numbers_of<rnochi>(), {60, 50, 50, 30, 1, 0, 1, "0=2 1=0"}},
      {"bnochi", numbers_of<bnochi>(), {80, 50, 50, 45, 1, 0, 1, "0=2 1=0"}},
      {"uranochi", numbers_of<uranochi>(), {80, 50, 50, 45, 1, 0, 1, "1=2 2=0"}},
      {"laly", numbers_of<laly>(), {20, 50, 50, 40, 1, 0, 1, ""}},
      {"laly4", numbers_of<laly4>(), {20, 50, 50, 40, 1, 1, 1, ""}},
      {"meka1", numbers_of<meka1>(), {200, 50, 100, 60, 10, 0, 1, "1=2 2=0"}},
      {"tintara1", numbers_of<tintara1>(), {30, 50, 100, 50, 1, 0, 1, ""}},
      {"tintara2", numbers_of<tintara2>(), {50, 50, 100, 50, 1, 0, 1, ""}},
      {"kibaku", numbers_of<kibaku>(), {40, 50, 50, 30, 2, 0, 1, "0=0 1=2 2=2 3=0"}},
      {"nukezonbi", numbers_of<nukezonbi>(), {100, 50, 150, 50, 1, 0, 1, "7=0"}},
  };
  // The defaulted == compares whole rows, and PrintTo prints both rows when they differ; the name
  // tells which class failed.
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.name;
}

// Every track call runs while the table is built, before any check. Each call places a fresh unit
// in its own array and frees the slots afterwards, so no case sees another's body. For example,
// nochi2 from 290 facing right steps 3 px to 293, 296 and 299. In frame 5 it stays at 299 and
// turns, and in frame 6 it steps back to 296.
TEST_F(Walkers, FirstFramesAndTurns) {
  // Placed standing; frame 1 lands it, frame 2 is its first step.
  const struct {
    const char* name;
    walk_track got;
    // One standing y for the whole case: every recorded frame must sit at it.
    int32_t y;
    std::vector<int32_t> xs;
    int32_t facing;
  } cases[] = {
      {"nochi2 steps back from the ledge and turns", track<nochi2>(290, small, 1, 6), small,
       {290, 293, 296, 299, 299, 296}, 0},
      {"nochi2 turns at the wall and steps back the next frame", track<nochi2>(496, small, 1, 4),
       small, {496, 499, 500, 497}, 0},
      {"nochi1 turning at the wall steps left in the same frame", track<nochi1>(496, small, 1, 3),
       small, {496, 499, 497}, 0},
      {"nochi1 at the map's left edge only turns", track<nochi1>(1, small, 0, 3), small,
       {1, 0, 3}, 1},
      {"rnochi: 4 px, back the next frame", track<rnochi>(494, small, 1, 4), small,
       {494, 498, 500, 496}, 0},
      {"bnochi: 5 px, turns at the ledge", track<bnochi>(285, small, 1, 5), small,
       {285, 290, 295, 295, 290}, 0},
      {"uranochi: 6 px, turns at the ledge", track<uranochi>(282, small, 1, 5), small,
       {282, 288, 294, 294, 288}, 0},
      {"laly: 4 px, turns at the ledge", track<laly>(292, small, 1, 4), small,
       {292, 296, 296, 292}, 0},
      {"kibaku: 2 px, turns at the ledge", track<kibaku>(294, small, 1, 5), small,
       {294, 296, 298, 298, 296}, 0},
      {"tintara2 turns at the ledge and runs on", track<tintara2>(280, tall, 1, 5), tall,
       {280, 287, 294, 294, 287}, 0},
      {"laly4 hangs over the gap", track<laly4>(320, 60, 1, 4), 60, {320, 320, 320, 320}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.got.xs, c.xs);
    // The y check rules out any fall or hop in these few frames, including laly4's hover at 60
    // over the gap.
    EXPECT_EQ(c.got.ys, std::vector<int32_t>(c.xs.size(), c.y));
    EXPECT_EQ(c.got.facing, c.facing);
  }
}

TEST_F(Walkers, Nochi1WalksOffTheEdgeFallsAndWalksOn) {
  std::array<nochi1, 1> units{};
  nochi1& e = place(units, 290, small, 1);
  frames(5);  // 293, 296, 299, 302: over the gap, and falling
  EXPECT_EQ(e.x, 302);
  // State 0 while it is over the gap; the landing below sets it to 1.
  EXPECT_EQ(e.state, 0);
  // 1 + 2 + ... + 11 px, then 11 a frame: 99 px in 14 frames; the 15th
  // finds the room's floor at 300 a pixel down.
  frames(14);
  EXPECT_EQ(e.x, 302) << "no step while airborne";
  EXPECT_EQ(e.y, 250);
  EXPECT_EQ(e.state, 1);
  frames(1);
  EXPECT_EQ(e.x, 305);
}

TEST_F(Walkers, LalyRollsTheWayItFacesAfterTheTurn) {
  std::array<laly, 1> units{};
  laly& e = place(units, 292, small, 1);
  const int32_t anims[] = {0, 1, 0, 99, 98};  // the turn in frame 3 already rolls back
  for (const int32_t want : anims) {
    frames(1);
    EXPECT_EQ(e.anim_counter, want);
  }
  EXPECT_EQ(e.image, sheet_cell(images("Image\\laly.png"), 1)) << "anim 99: cell (99 / 5) % 2";
}

// The stall draw is searched for from index 4 on, and offset is the number of draws to skip so
// that it lands at index 4, the fifth. The search stops after 2000 indices, and the ASSERT below
// fails if none was found.
TEST_F(Walkers, Meka1StallsOnHighDrawsWalks61StepsThenPausesFacingThePlayer) {
  // Line the source up so that a stall (a draw above 490) comes fifth.
  int first_stall = -1;
  for (int j = 4; j < 2000 && first_stall < 0; ++j) {
    if (draw_after(j, 500) > 490) first_stall = j;
  }
  ASSERT_GE(first_stall, 4);
  const int offset = first_stall - 4;
  std::vector<int> draws;
  // This is room for 61 steps plus up to 20 stalls; the walking loop asserts it never reads past
  // this list.
  for (int j = 0; j < 61 + 20; ++j) draws.push_back(draw_after(offset + j, 500));
  // The draws are skipped before the unit is placed, so its walk starts consuming them from the
  // lined-up point.
  skip_draws(offset);

  std::array<meka1, 1> units{};
  meka1& e = place(units, 0, tall, 1);
  park_player(400, 0);  // right of it when it pauses
  frames(1);
  ASSERT_EQ(e.state, 1);
  int steps = 0;
  int stalls = 0;
  // Each walking frame uses one recorded draw. Above 490 the body neither moves nor advances its
  // animation; otherwise it steps 4 px. The loop ends when the state leaves 1.
  for (size_t j = 0; e.state == 1; ++j) {
    ASSERT_LT(j, draws.size());
    const int32_t x0 = e.x;
    const int32_t anim0 = e.anim_counter;
    frames(1);
    const bool stalled = draws[j] > 490;
    EXPECT_EQ(e.x - x0, stalled ? 0 : 4) << "draw " << j << " = " << draws[j];
    EXPECT_EQ(e.anim_counter == anim0, stalled) << "draw " << j;
    stalled ? ++stalls : ++steps;
  }
  EXPECT_GE(stalls, 1);
  EXPECT_EQ(steps, 61);
  // 61 steps of 4 px from x 0 give 244.
  EXPECT_EQ(e.x, 244);
  EXPECT_EQ(e.state, 2);

  park_player(100, 0);  // now left of it: the pause faces it
  // After 29 of the 30 pause frames it still pauses, but it already faces left toward the player
  // at x 100.
  frames(29);
  EXPECT_EQ(e.state, 2);
  EXPECT_EQ(e.facing, 0);
  frames(1);  // the 30th: back to 0, and the same frame's gravity lands it
  EXPECT_EQ(e.state, 1);
  frames(1);
  EXPECT_LT(e.x, 244) << "walking again, left";
}

TEST_F(Walkers, Meka1TurnsAtWallsAndWhereNoSolidTileLiesAhead) {
  // One board is shared by all cases, and only the bridge case places it. It spans the gap at x
  // 300-399, flush with the floor top.
  std::array<test_platform, 1> boards{};
  const struct {
    const char* name;
    int32_t x, facing;
    bool bridge;  // a board across the gap, flush with the floor
    int32_t turns_at;
  } cases[] = {
      {"a slowing tile ahead", 458, 0, false, 446},
      {"the floor's edge", 200, 1, false, 252},
      {"the floor's edge, a board beyond it notwithstanding", 200, 1, true, 252},
      {"a wall", 480, 1, false, 500},
      {"the map's left edge", 10, 0, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.bridge) {
      test_platform& board = place(boards, 300, floor_top, 1);
      board.width = 100;
    }
    std::array<meka1, 1> units{};
    meka1& e = place(units, c.x, tall, c.facing);
    // The walk stops at the first change of facing or after 100 frames. y must stay at the
    // standing height each frame, so the body never steps over an edge.
    for (int f = 0; f < 100 && e.facing == c.facing; ++f) {
      frames(1);
      EXPECT_EQ(e.y, tall);
    }
    // At the wall case, 500 plus the 50 px width reaches the wall's x of 550.
    EXPECT_EQ(e.x, c.turns_at);
    EXPECT_EQ(e.state, 1);
    // The board is retired after every case, so the bridge does not stay in the room for the cases
    // that follow.
    boards[0].alive = 0;
    free_slots();
  }
}

// Checkpoints index the recorded xs by frame - 1. On open floor from 100, frame 1 lands and frames
// 2-21 run 7 px, giving 100 + 20 * 7 = 240. Frame 22 takes one more step to 247 and starts the
// rest, and frame 83 runs again to 254.
TEST_F(Walkers, SprintersRunTwentyOneFramesAndRestSixty) {
  struct checkpoint {
    int frame;
    int32_t x, state, facing;
  };
  const struct {
    const char* name;
    walk_track got;
    std::vector<checkpoint> marks;
  } cases[] = {
      {"tintara1 on open floor", track<tintara1>(100, tall, 1, 83),
       {{21, 240, 1, 1}, {22, 247, 2, 1}, {81, 247, 2, 1}, {82, 247, 1, 1}, {83, 254, 1, 1}}},
      {"tintara1 at a wall rests from timer 1", track<tintara1>(480, tall, 1, 64),
       {{3, 494, 1, 1}, {4, 500, 2, 0}, {62, 500, 2, 0}, {63, 500, 1, 0}, {64, 493, 1, 0}}},
      {"tintara1 runs over the gap", track<tintara1>(280, tall, 1, 4), {{4, 301, 0, 1}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_FALSE(c.marks.empty());
    for (const checkpoint& m : c.marks) {
      EXPECT_EQ(c.got.xs[static_cast<size_t>(m.frame - 1)], m.x) << "frame " << m.frame;
    }
    // track keeps state and facing only from the last frame, so they are checked against the last
    // checkpoint alone.
    EXPECT_EQ(c.got.state, c.marks.back().state);
    EXPECT_EQ(c.got.facing, c.marks.back().facing);
  }
  // The states along the way, on a second run.
  std::array<tintara1, 1> units{};
  tintara1& e = place(units, 100, tall, 1);
  // 22 frames reach the rest state; 59 more reach frame 81, still resting. Frame 82 is walking
  // again with the animation counter restarted.
  frames(22);
  EXPECT_EQ(e.state, 2);
  EXPECT_EQ(e.image, sheet_cell(images("Image\\tintara01.png"), 0));
  frames(59);
  EXPECT_EQ(e.state, 2) << "rest frame 59 of 60";
  frames(1);
  EXPECT_EQ(e.state, 1);
  EXPECT_EQ(e.anim_counter, 0);
}

TEST_F(Walkers, NukezonbiRisesUntouchableThenWalksAndPauses) {
  std::array<nukezonbi, 1> units{};
  nukezonbi& e = place(units, 100, floor_top - 150, 1);
  const int32_t player_hp = 1000;
  // For 120 frames the player stands on the body and a 5-power shot covers it, yet neither side
  // loses hit points while it rises.
  for (int f = 1; f <= 120; ++f) {
    put_player_on(e);
    strike(e, 5);
    frames(1);
    ASSERT_EQ(e.hp, 100) << "no hit while rising, frame " << f;
    ASSERT_EQ(player.hp, player_hp) << "no touch while rising, frame " << f;
    EXPECT_EQ(e.image, sheet_cell(images("Image\\nukezonbi.png"), 3));
    EXPECT_GT(e.blink, 0);
    EXPECT_EQ(e.x, 100);
  }
  put_player_on(e);
  strike(e, 5);
  frames(1);  // the 121st: risen, both hittable and hurting
  EXPECT_EQ(e.hp, 95);
  // The touch costs 50, the class's power in the constant table.
  EXPECT_EQ(player.hp, player_hp - 50);
  EXPECT_EQ(e.param_a, 1);
  player.shots[0].reset();

  park_player(20, 0);  // left of it
  constexpr image_group sheet = images("Image\\nukezonbi.png");
  // One entry per frame of the walk after rising; only the first 27 frames are checked.
  const std::array<int32_t, 27> shuffle{0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 2, 2,
                                        2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 0, 0};
  for (size_t k = 0; k < 100; ++k) {
    frames(1);
    if (k < shuffle.size()) {
      EXPECT_EQ(e.image, sheet_cell(sheet, shuffle[k])) << "step " << k;
    }
  }
  // 100 px in 100 frames: the walk moves 1 px a frame.
  EXPECT_EQ(e.x, 200);
  EXPECT_EQ(e.state, 1);
  frames(1);  // the 101st walking frame ends the walk
  EXPECT_EQ(e.x, 201);
  EXPECT_EQ(e.state, 2);
  frames(1);
  EXPECT_EQ(e.image, sheet_cell(sheet, 2));
  frames(58);
  EXPECT_EQ(e.state, 2);
  EXPECT_EQ(e.facing, 1);
  frames(1);  // the 60th pause frame turns it toward the player
  EXPECT_EQ(e.state, 1);
  EXPECT_EQ(e.facing, 0);
  frames(1);
  // Facing left now, its first step takes it back from 201 to 200.
  EXPECT_EQ(e.x, 200);
}

TEST_F(Walkers, KibakuBlastsSixtyFramesAfterItIsBeatenAndCountsWhatItKills) {
  const struct {
    const char* name;
    int32_t player_x, player_y;
    int32_t player_damage;
  } cases[] = {
      {"the player outside the blast", 500, 0, 0},
      {"the player inside the blast", 30, 60, 120},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    stage.kill_total = 0;
    headless::clear_sound_log();
    std::array<kibaku, 1> bombs{};
    std::array<laly4, 2> neighbours{};
    // With the bomb at (100, 150) its centre is (125, 175), so the blast box starts at (-25, 25).
    // The near laly4 at x 200 is hit by the blast, and the far one at 450 is not.
    kibaku& bomb = place(bombs, 100, small, 1);
    laly4& near = place(neighbours, 200, small, 1);
    laly4& far = place(neighbours, 450, small, 1);
    park_player(c.player_x, c.player_y);
    frames(1);
    // A 40-power shot equals kibaku's 40 hit points, so one frame beats it.
    strike(bomb, 40);
    frames(1);
    player.shots[0].reset();
    ASSERT_EQ(bomb.hp, 0);
    ASSERT_EQ(stage.kill_total, 1);
    EXPECT_EQ(count_log("play Sound\\nochi00.wav"), 0) << "the sound comes with its first dying frame";
    const int32_t blast_x = centre_x(bomb) - 150;
    const int32_t blast_y = centre_y(bomb) - 150;

    frames(59);
    EXPECT_EQ(count_log("play Sound\\nochi00.wav"), 1);
    // 20 is laly4's full hit points: the near neighbour is still untouched before the blast.
    EXPECT_EQ(near.hp, 20);
    EXPECT_EQ(player.hp, 1000);
    EXPECT_EQ(bomb.shots[0].kind, shot::free_kind) << "its contact box was freed";
    frames(1);  // dying frame 60
    const shot& blast = bomb.shots[0];
    EXPECT_EQ(blast.kind, 36);
    EXPECT_EQ(blast.power, 120);
    EXPECT_EQ(blast.hits_enemies(), 1);
    EXPECT_EQ(blast.x, blast_x);
    EXPECT_EQ(blast.y, blast_y);
    EXPECT_EQ(bomb.image, blank_image());
    EXPECT_EQ(near.hp, 0);
    EXPECT_EQ(far.hp, 20);
    EXPECT_EQ(stage.kill_total, 2);
    // The inside case expects the full blast power of 120 and the outside case 0.
    EXPECT_EQ(1000 - player.hp, c.player_damage);

    frames(59);
    EXPECT_EQ(bomb.alive, 1);
    frames(1);  // dying frame 120
    EXPECT_EQ(bomb.alive, 0);
    EXPECT_EQ(stage.kill_total, 2);
    // The neighbours are cleared by hand so that the next case starts with a room holding only its
    // own units.
    near.alive = far.alive = 0;
    free_slots();
  }
}

// Each entry pairs a dying frame with the cell wanted in it, and b stands for the blank image. The
// touch damage in each row equals the class's power from the constant table.
TEST_F(Walkers, DyingSequences) {
  const int32_t b = blank;
  // The nochi picture is cell 2 through frame 5, cell 3 from frame 6 and cell 4 from frame 11. It
  // blinks blank in frames 16 and 30, and the body is gone in frame 31.
  const std::vector<std::pair<int32_t, int32_t>> nochi = {{1, 2}, {5, 2}, {6, 3}, {11, 4},
                                                          {15, 4}, {16, b}, {17, 4}, {29, 4}, {30, b}};
  const std::vector<std::pair<int32_t, int32_t>> ball = {{1, 0}, {2, 1}, {15, 0}, {16, b},
                                                         {17, 0}, {29, 0}, {30, b}};
  const std::vector<std::pair<int32_t, int32_t>> short_blink = {{1, 2}, {2, b}, {3, 2}, {30, b}};
  expect_dying<nochi1>("nochi1", 100, floor_top, {20, 1, 31, images("Image\\nochi01.png"), nochi});
  expect_dying<nochi2>("nochi2", 100, floor_top, {20, 1, 31, images("Image\\nochi01.png"), nochi});
  expect_dying<rnochi>("rnochi", 100, floor_top, {30, 1, 31, images("Image\\nochi02.png"), nochi});
  expect_dying<bnochi>("bnochi", 100, floor_top, {45, 1, 31, images("Image\\nochi08.png"), nochi});
  expect_dying<uranochi>("uranochi", 100, floor_top,
                         {45, 1, 31, images("Image\\nochi09.png"), nochi});
  expect_dying<laly>("laly", 100, floor_top, {40, 1, 31, images("Image\\laly.png"), ball});
  expect_dying<laly4>("laly4", 100, floor_top, {40, 1, 31, images("Image\\laly.png"), ball});
  expect_dying<meka1>("meka1", 100, floor_top,
                      {60, 1, 31, images("Image\\meka1.png"), short_blink});
  expect_dying<tintara1>("tintara1", 100, floor_top,
                         {50, 1, 31, images("Image\\tintara01.png"), short_blink});
  expect_dying<tintara2>("tintara2", 100, floor_top,
                         {50, 1, 31, images("Image\\tintara01.png"), short_blink});
  // 121 settle frames outlast the 120 untouchable rising frames, so the touch lands and the strike
  // can beat it.
  expect_dying<nukezonbi>("nukezonbi", 100, floor_top,
                          {50, 121, 31, images("Image\\nukezonbi.png"), short_blink});
  // Cells 1 and 2 every three frames, then nothing from the blast on.
  expect_dying<kibaku>("kibaku", 100, floor_top,
                       {30, 1, 120, images("Image\\kibaku.png"),
                        {{1, 1}, {2, 1}, {3, 2}, {6, 1}, {59, 2}, {60, b}, {119, b}}});
}

}  // namespace
