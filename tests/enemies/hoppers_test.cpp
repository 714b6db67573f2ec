// The hoppers and chargers: their numbers, when and how high they jump,
// linekun1's random moods, the beasts' charges, jumps and squashing draw,
// tantan's hover, dash and hop, kibaku2's bounces and blast with the kill
// it counts, and every dying sequence.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "enemies/gaburahamu.h"
#include "enemies/gaburahamu2.h"
#include "enemies/gan.h"
#include "enemies/ganura.h"
#include "enemies/kibaku2.h"
#include "enemies/laly4.h"
#include "enemies/linekun1.h"
#include "enemies/tantan.h"
#include "enemies/walker_arena.h"
#include "platform/headless.h"

namespace {

// 1200x500: a floor whose top is y 450 but for a gap over x 700-899, and a
// wall on it at x 1150-1199 (y 350-449).
constexpr std::array<int32_t, 24 * 20> field_table = [] {
  std::array<int32_t, 24 * 20> table{};
  for (int c = 0; c < 24; ++c) {
    // Entry 9 of each column is set, apart from columns 14 to 17, which makes the floor with its
    // gap.
    if (c < 14 || c > 17) table[c * 20 + 9] = 1;
  }
  // Entries 7 and 8 of the last column make the 100-px-high wall standing on the floor.
  table[23 * 20 + 7] = 1;
  table[23 * 20 + 8] = 1;
  return table;
}();

class Hoppers : public walker_arena {
 protected:
  // The floor top. A unit of height h placed at ground - h stands on it.
  static constexpr int32_t ground = 450;

  void SetUp() override {
    walker_arena::SetUp();
    stage.map.load(1200, 500, field_table);
  }

  // The first call at or after `from` whose draw for `max` passes the test.
  template <class Test>
  static int first_draw(int from, int max, Test passes) {
    // Looks 2000 calls ahead of from and returns -1 if none passes; callers assert the result is
    // not negative. The index found is passed to skip_draws so that draw becomes the unit's next
    // one.
    for (int j = from; j < from + 2000; ++j) {
      if (passes(draw_after(j, max))) return j;
    }
    return -1;
  }

  // New kind-3 shots (fired this frame) of a unit.
  static int fresh_drops(const UNIT& u) {
    int n = 0;
    // Counts only, without marking anything, so it can be called more than once in the same frame
    // with the same result.
    for (const shot& s : u.shots) n += s.kind == 3 && s.age == 1 ? 1 : 0;
    return n;
  }
};

TEST_F(Hoppers, ConstantTables) {
  const struct {
    const char* name;
    built_numbers got, want;
  } cases[] = {
      {"gan", numbers_of<gan>(), {250, 50, 100, 50, 1, 0, 1, "0=0 1=2 2=2"}},
      {"ganura", numbers_of<ganura>(), {300, 50, 100, 50, 1, 0, 1, "0=0 1=2 2=2"}},
      {"linekun1", numbers_of<linekun1>(), {60, 50, 50, 45, 1, 0, 1, "1=0"}},
      {"gaburahamu", numbers_of<gaburahamu>(), {90, 100, 50, 50, 1, 0, 1, ""}},
      {"gaburahamu2", numbers_of<gaburahamu2>(), {300, 100, 50, 50, 100, 0, 1, ""}},
      {"tantan", numbers_of<tantan>(), {400, 100, 100, 60, 1, 0, 1, "0=2"}},
      {"kibaku2", numbers_of<kibaku2>(), {10, 50, 50, 30, 2, 0, 0, "0=0 1=2 2=2 3=0"}},
  };
  // Each whole built_numbers record is compared at once, and the unit's name is printed on a
  // mismatch.
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.name;
}

// Twenty frames after landing it still waits. On the 21st it jumps: vspeed 15 when the player is
// close above, otherwise 10, less one for that frame's gravity. The cases mark the limits: 100 px
// above and 4 px off gives the high jump, while 194 px off, 300 above, 50 above or level do not.
// The last frame checks the 4 px air step along the chosen facing: 96 → 100 or 92.
TEST_F(Hoppers, GanJumpsOnTheTwentyFirstFrameAfterLanding) {
  // Placed standing at x 100 facing left: frame 1 flies it 4 px to 96 and
  // lands it; its centre is then (121, 400).
  const struct {
    const char* name;
    bool ganura;
    int32_t player_x, player_y;
    int32_t speed, facing;
  } cases[] = {
      {"close above: the high jump", false, 110, 285, 15, 1},
      {"close above on its left", false, 80, 285, 15, 0},
      {"centres level in x: faces left", false, 106, 285, 15, 0},
      {"level with it", false, 110, 385, 10, 1},
      {"above but 194 px off", false, 300, 285, 10, 1},
      {"300 px above is too high", false, 110, 85, 10, 1},
      {"50 px above is too low", false, 110, 335, 10, 1},
      {"ganura jumps alike", true, 110, 285, 15, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::array<gan, 1> gans{};
    std::array<ganura, 1> ganuras{};
    ENEMY& e = c.ganura ? static_cast<ENEMY&>(place(ganuras, 100, ground - 100, 0))
                        : static_cast<ENEMY&>(place(gans, 100, ground - 100, 0));
    park_player(c.player_x, c.player_y);
    frames(1);
    EXPECT_EQ(e.x, 96);
    EXPECT_EQ(e.state, 1);
    frames(20);
    EXPECT_EQ(e.state, 1);
    EXPECT_EQ(e.y, ground - 100);
    frames(1);
    EXPECT_EQ(e.state, 0);
    EXPECT_EQ(e.vspeed, c.speed - 1) << "after the gravity step of the same frame";
    EXPECT_EQ(e.y, ground - 100 - (c.speed - 1));
    EXPECT_EQ(e.facing, c.facing);
    frames(1);
    EXPECT_EQ(e.x, c.facing == 1 ? 100 : 92) << "4 px a frame in the air";
    // Frees the slots before the next case places its own unit.
    free_slots();
  }
}

TEST_F(Hoppers, Linekun1StrollsOrCrouchesAndLeapsByTheDraws) {
  const struct {
    const char* name;
    int lowest, highest;  // the band of the deciding draw
    int32_t player_x;
  } cases[] = {
      {"a draw of 0 to 9 strolls", 0, 9, 20},
      {"a draw of 10 to 99 crouches, the player on its left", 10, 99, 20},
      {"a draw of 10 to 99 crouches, the player on its right", 10, 99, 1000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Three frames of staying (draws of 100 and more), then the deciding draw.
    int decision = -1;
    // Looks for a call whose draw for 1000 falls in the case's band, after three draws of 100 or
    // more: the three frames in which it keeps standing.
    for (int j = 3; j < 5000 && decision < 0; ++j) {
      const int r = draw_after(j, 1000);
      const bool stays_before = draw_after(j - 1, 1000) >= 100 &&
                                draw_after(j - 2, 1000) >= 100 &&
                                draw_after(j - 3, 1000) >= 100;
      if (r >= c.lowest && r <= c.highest && stays_before) decision = j;
    }
    ASSERT_GE(decision, 3);
    // The draw for 50 just after the deciding one picks the leap's facing.
    const int leap_draw = draw_after(decision + 1, 50);
    // Skipping decision - 3 draws makes the three staying frames use the draws before the
    // decision. The landing frame is counted as using none.
    skip_draws(decision - 3);

    std::array<linekun1, 1> units{};
    linekun1& e = place(units, 100, ground - 50, 1);
    park_player(c.player_x, 0);
    frames(1);  // in the air 5 px, landing
    EXPECT_EQ(e.x, 105);
    frames(3);
    EXPECT_EQ(e.state, 1);
    frames(1);
    const bool strolls = c.highest < 10;
    ASSERT_EQ(e.state, strolls ? 2 : 3);
    constexpr image_group sheet = images("Image\\linekun1.png");
    if (strolls) {
      const int32_t timers[] = {1, 9, 10, 20, 30, 41};
      // For example, timer 41 gives 41 % 30 = 11, and 11 / 10 = cell 1.
      const int32_t cells[] = {0, 0, 1, 2, 0, 1};  // (timer % 30) / 10
      int32_t t = 0;
      for (size_t k = 0; k < std::size(timers); ++k) {
        frames(timers[k] - t);
        t = timers[k];
        EXPECT_EQ(e.image, sheet_cell(sheet, cells[k])) << "timer " << t;
      }
      // The stroll lasts 60 frames at 1 px, from 105 to 165, and ends back in state 1 without
      // turning.
      frames(60 - t);
      EXPECT_EQ(e.x, 165) << "60 frames of 1 px";
      EXPECT_EQ(e.state, 1);
      EXPECT_EQ(e.facing, 1) << "it never turns";
    } else {
      // It crouches 40 frames on cell 1 at the same height, then leaps on the 41st with vspeed 24.
      frames(40);
      EXPECT_EQ(e.state, 3);
      EXPECT_EQ(e.image, sheet_cell(sheet, 1));
      EXPECT_EQ(e.y, ground - 50);
      frames(1);  // the 41st
      EXPECT_EQ(e.state, 0);
      EXPECT_EQ(e.vspeed, 24);
      EXPECT_EQ(e.y, ground - 50 - 24);
      // Draws 0 to 20 turn it away from the player and 21 to 49 toward it, on either side. With
      // the player on the left, draw 5 gives facing 1 and draw 30 gives facing 0.
      const int32_t facing = c.player_x < e.x ? (leap_draw < 21 ? 1 : 0) : (leap_draw > 20 ? 1 : 0);
      EXPECT_EQ(e.facing, facing) << "draw " << leap_draw;
    }
    free_slots();
  }
}

// Distances run from the player's point to the beast's centre. gaburahamu charges at 144 px but
// not at 200 or 244, while gaburahamu2 charges at 223. A jump comes at 80 px above when within
// range in x, but not at 50 or 150 above, nor 100 px off; gaburahamu2 still jumps at 310 above.
// gaburahamu walks 1 px a frame and gaburahamu2 2 px.
TEST_F(Hoppers, BeastsDecideEveryTwentyOneFrames) {
  // Placed standing at x 200 facing right, they walk 21 frames after
  // landing: gaburahamu to x 221 (centre 271, 425), gaburahamu2 to 242
  // (centre 292, 425).
  const struct {
    const char* name;
    bool second;
    int32_t player_x, player_y;
    int32_t state, facing;
  } cases[] = {
      {"level and 144 px off: a charge", false, 400, 410, 2, 1},
      {"level and 200 px off: nothing", false, 456, 410, 1, 1},
      {"50 px above and level in x: nothing", false, 256, 360, 1, 1},
      {"80 px above: a jump", false, 256, 330, 3, 1},
      {"150 px above: nothing", false, 256, 260, 1, 1},
      {"80 px above, 100 px off: nothing", false, 356, 330, 1, 1},
      {"behind it and far: turns, nothing", false, 20, 410, 1, 0},
      {"gaburahamu at 244 px: nothing", false, 500, 410, 1, 1},
      {"gaburahamu2 charges at 223 px", true, 500, 410, 2, 1},
      {"gaburahamu2 jumps at 310 px above", true, 277, 100, 3, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::array<gaburahamu, 1> firsts{};
    std::array<gaburahamu2, 1> seconds{};
    ENEMY& e = c.second ? static_cast<ENEMY&>(place(seconds, 200, ground - 50, 1))
                        : static_cast<ENEMY&>(place(firsts, 200, ground - 50, 1));
    park_player(c.player_x, c.player_y);
    // The landing frame and 20 walking frames bring state_timer to 20. The 22nd frame decides and
    // sets the timer back to 0, whatever it chose.
    frames(21);
    EXPECT_EQ(e.state, 1);
    EXPECT_EQ(e.state_timer, 20);
    frames(1);
    EXPECT_EQ(e.x, c.second ? 242 : 221);
    EXPECT_EQ(e.state, c.state);
    EXPECT_EQ(e.state_timer, 0);
    EXPECT_EQ(e.facing, c.facing);
    if (c.state == 3) {
      frames(1);
      EXPECT_EQ(e.state, 0);
      // The jump speeds of 20 and 30 each lose one to that frame's gravity.
      EXPECT_EQ(e.vspeed, (c.second ? 30 : 20) - 1);
    }
    free_slots();
  }
}

TEST_F(Hoppers, GaburahamuTurningAtAWallRestartsItsCount) {
  std::array<gaburahamu, 1> units{};
  // At x 1050 its 100-px body reaches the wall at 1150. After the landing frame it walks 5 frames
  // to get there, and the 7th frame is blocked.
  gaburahamu& e = place(units, 1045, ground - 50, 1);
  park_player(20, 0);
  frames(6);
  EXPECT_EQ(e.x, 1050);
  EXPECT_EQ(e.state_timer, 5);
  frames(1);  // blocked: turned, the count starts again
  EXPECT_EQ(e.x, 1050);
  EXPECT_EQ(e.facing, 0);
  EXPECT_EQ(e.state_timer, 1);
  frames(15);
  // With the count restarted at 1, no decision comes on the 22nd frame after placing. The decision
  // comes 21 frames after the turn, and by then it has walked 20 px left, to 1030.
  EXPECT_EQ(e.state_timer, 16) << "no decision in frame 22";
  frames(5);
  EXPECT_EQ(e.state_timer, 0) << "the 21st frame after the turn";
  EXPECT_EQ(e.x, 1030);
}

TEST_F(Hoppers, GaburahamuChargesAfterAWindUpLeavingATrail) {
  constexpr image_group sheet = images("Image\\gaburahamu.png");
  std::array<gaburahamu, 1> units{};
  gaburahamu& e = place(units, 200, ground - 50, 1);
  park_player(400, 410);
  frames(22);
  ASSERT_EQ(e.state, 2);
  frames(2);
  // After two frames of the charge no trail entry is expected yet.
  EXPECT_EQ(e.trail_count, 0) << "one entry every 3 frames";
  frames(17);  // t 19
  EXPECT_EQ(e.x, 221);
  EXPECT_EQ(e.image, sheet_cell(sheet, 0));
  // The wind-up holds it at 221 on cell 0 until t 19. From t 20 it dashes 10 px a frame for 20
  // frames (221 + 200 = 421). It then stands until t 60, where it goes back to walking with the
  // count at 0.
  frames(1);  // t 20: the dash
  EXPECT_EQ(e.x, 231);
  EXPECT_EQ(e.image, sheet_cell(sheet, 1));
  EXPECT_EQ(e.trail_count, 5);
  frames(19);  // t 39
  EXPECT_EQ(e.x, 421);
  frames(20);  // t 59
  EXPECT_EQ(e.x, 421);
  EXPECT_EQ(e.state, 2);
  frames(1);  // t 60
  EXPECT_EQ(e.state, 1);
  EXPECT_EQ(e.state_timer, 0);
}

TEST_F(Hoppers, Gaburahamu2ChargingOffALedgeDashesLevelThenFalls) {
  std::array<gaburahamu2, 1> units{};
  gaburahamu2& e = place(units, 400, ground - 50, 1);
  park_player(650, 361);
  frames(22);
  ASSERT_EQ(e.state, 2);
  frames(46);  // t 46: wholly over the gap
  // At x 712 its 100-px body lies between 700 and 900, wholly over the gap. It keeps its height
  // while the dash goes on, 10 px a frame to 742, and only starts to fall once the dash ends at t
  // 50.
  EXPECT_EQ(e.x, 712);
  EXPECT_EQ(e.y, ground - 50);
  frames(3);  // t 49
  EXPECT_EQ(e.x, 742);
  EXPECT_EQ(e.y, ground - 50) << "held level";
  frames(1);  // t 50: the dash is over
  EXPECT_EQ(e.y, ground - 49);
  EXPECT_EQ(e.state, 2);
}

TEST_F(Hoppers, Gaburahamu2LeapsAfterACharge) {
  const struct {
    const char* name;
    bool zero;  // the draw after the charge
    int32_t state;
  } cases[] = {
      {"a draw of 0 on the ground: the leaping dash", true, 4},
      {"any other draw: back to walking", false, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The player level with its top, never touched: no other draw is made.
    const int j = first_draw(0, 2, [&](int r) { return (r == 0) == c.zero; });
    ASSERT_GE(j, 0);
    skip_draws(j);
    std::array<gaburahamu2, 1> units{};
    gaburahamu2& e = place(units, 200, ground - 50, 1);
    park_player(500, 361);
    frames(22);
    ASSERT_EQ(e.state, 2);
    frames(60);
    EXPECT_EQ(e.state, c.state);
    if (c.state == 4) {
      // The leaping dash starts at 20 upward, less one for that frame's gravity.
      EXPECT_EQ(e.vspeed, 19);
      std::vector<int> fired_at;
      for (int t = 1; t <= 59; ++t) {
        frames(1);
        if (fresh_drops(e) > 0) fired_at.push_back(t);
        // A kind-3 drop is fired on t 27, 36 and 45, nine frames apart, and on no other frame of
        // the leap.
        EXPECT_EQ(fresh_drops(e), t == 27 || t == 36 || t == 45 ? 1 : 0) << "t " << t;
      }
      EXPECT_EQ(fired_at, (std::vector<int>{27, 36, 45}));
      for (const shot& s : e.shots) {
        if (s.kind != 3) continue;
        EXPECT_DOUBLE_EQ(s.angle, angles::half_pi);
        EXPECT_EQ(s.power, 50);
      }
    }
    free_slots();
  }
}

TEST_F(Hoppers, SquashingQuad) {
  const struct {
    int32_t t, facing;
    std::array<corner, 4> want;
  } cases[] = {
      {0, 1, {{{100, 200}, {200, 200}, {200, 250}, {100, 250}}}},
      {5, 1, {{{105, 200}, {195, 200}, {200, 250}, {100, 250}}}},
      {15, 1, {{{105, 200}, {195, 200}, {195, 250}, {105, 250}}}},
      {20, 1, {{{100, 200}, {200, 200}, {200, 250}, {100, 250}}}},
      {5, 0, {{{195, 200}, {105, 200}, {100, 250}, {200, 250}}}},
      {15, 0, {{{195, 200}, {105, 200}, {105, 250}, {195, 250}}}},
  };
  for (const auto& c : cases) {
    // The box at (100, 200), 100 x 50, is squashed by t and facing. At t 5 the top edge is drawn 5
    // px in from each side, at t 15 the bottom edge instead, and by t 20 it is back to the full
    // box. Facing 0 gives the mirror image with the x order of the corners swapped.
    const auto got = squash_quad(100, 200, 100, 50, c.t, c.facing);
    for (size_t i = 0; i < 4; ++i) {
      EXPECT_EQ(got[i].x, c.want[i].x) << "t " << c.t << " facing " << c.facing << " corner " << i;
      EXPECT_EQ(got[i].y, c.want[i].y) << "t " << c.t << " facing " << c.facing << " corner " << i;
    }
  }
}

TEST_F(Hoppers, TantanHoversDashesDivingAndHopsBack) {
  const struct {
    const char* name;
    // The draw for 10 at the start of the dash picks its way: below 2 turns it away from the
    // player.
    bool feint;  // a draw below 2 turns it away
    int32_t facing, dash_end_x;
  } cases[] = {
      {"toward the player", false, 1, 670},
      {"a feint away", true, 0, 130},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const int j = first_draw(0, 10, [&](int r) { return (r < 2) == c.feint; });
    ASSERT_GE(j, 0);
    skip_draws(j);
    std::array<tantan, 1> units{};
    tantan& e = place(units, 400, 100, 1);
    park_player(800, 400);
    frames(1);  // straight to the wind-up, sinking the one pixel of that frame
    EXPECT_EQ(e.state, 2);
    EXPECT_EQ(e.y, 101);
    frames(30);
    EXPECT_EQ(e.state, 2);
    EXPECT_EQ(e.y, 101) << "it hovers";
    EXPECT_EQ(e.x, 400);
    frames(1);  // the 31st frame of the wind-up
    EXPECT_EQ(e.state, 3);
    EXPECT_EQ(e.facing, c.facing);
    // It dives: 2 more each frame on top of gravity, past the usual 11.
    for (const int32_t y : {104, 110, 119, 130, 143, 158}) {
      frames(1);
      EXPECT_EQ(e.y, y);
    }
    frames(24);
    // 30 frames of 9 px in all: 400 + 270 = 670 toward the player, or 400 - 270 = 130 away.
    EXPECT_EQ(e.x, c.dash_end_x) << "30 frames of 9 px";
    EXPECT_EQ(e.y, ground - 100) << "dived to the floor";
    EXPECT_EQ(e.state, 3);
    frames(1);
    EXPECT_EQ(e.state, 4);
    frames(30);
    EXPECT_EQ(e.state, 4);
    frames(1);  // the 31st frame of the recovery: a hop
    EXPECT_EQ(e.state, 0);
    EXPECT_EQ(e.vspeed, 19);
    for (int f = 0; f < 30 && e.state == 0; ++f) frames(1);
    EXPECT_EQ(e.state, 2) << "winding up again at the top";
    // The hop starts at 19 and rises 19 + 18 + ... + 1 = 190 px before it winds up again, which
    // sinks it 1 px in that same frame.
    EXPECT_EQ(e.y, ground - 100 - 190 + 1) << "19 + 18 + ... + 1 up, and the pixel it sinks";
    free_slots();
  }
}

// The bomb lands and bounces twice, empties its own hit points in state 3, and blows up in the
// next frame. Its blast kills the laly4 160 px to its right. Only that kill is counted, never the
// bomb's own death.
TEST_F(Hoppers, Kibaku2BouncesTwiceAndBlowsUpCountingNoKillOfItsOwn) {
  std::array<kibaku2, 1> bombs{};
  std::array<laly4, 1> neighbours{};
  kibaku2& bomb = place(bombs, 300, ground - 50, 1);
  laly4& near = place(neighbours, 460, ground - 70, 1);
  park_player(1000, 0);
  stage.kill_total = 0;

  std::vector<int32_t> states;
  // top keeps the least y seen in each of states 0 to 3, the peak of each bounce. It starts at
  // 1000, below any y on this field.
  int32_t top[4] = {1000, 1000, 1000, 1000};
  int32_t x_at_first_bounce = 0;
  int self_kill_frame = 0;
  int blast_frame = 0;
  int gone_frame = 0;
  for (int f = 1; f <= 300 && gone_frame == 0; ++f) {
    frames(1);
    // The player's shot is cleared after every frame, so each strike lasts for one resolution
    // only.
    player.shots[0].reset();
    if (states.empty() || states.back() != bomb.state) states.push_back(bomb.state);
    if (bomb.state < 4) top[bomb.state] = std::min(top[bomb.state], bomb.y);
    // The x at frame 2 is read here, after the first bounce has started.
    if (f == 2) x_at_first_bounce = bomb.x;
    if (bomb.state == 3 && bomb.hp == 0 && self_kill_frame == 0) {
      self_kill_frame = f;
      EXPECT_EQ(stage.kill_total, 0) << "no hit took it below 1";
    }
    if (bomb.state == 10 && blast_frame == 0) {
      blast_frame = f;
      EXPECT_EQ(bomb.shots[0].kind, 36);
      EXPECT_EQ(bomb.shots[0].power, 120);
      EXPECT_EQ(bomb.shots[0].hits_enemies(), 1);
      EXPECT_EQ(near.hp, 0);
      EXPECT_EQ(stage.kill_total, 1) << "the neighbour its blast kills counts";
    }
    // The player's shot over it in the frame it empties its own hit points
    // must not count that death either.
    if (bomb.state == 3 && bomb.grounded == 1) strike(bomb, 5);
    if (bomb.alive == 0) gone_frame = f;
  }
  EXPECT_EQ(states, (std::vector<int32_t>{1, 2, 3, 10}));
  EXPECT_EQ(x_at_first_bounce, 305) << "3 px in the air, 2 on landing";
  EXPECT_EQ(top[2], ground - 50 - 91) << "the first bounce: 13 + 12 + ... + 1";
  EXPECT_EQ(top[3], ground - 50 - 45) << "the second: 9 + 8 + ... + 1";
  ASSERT_GT(self_kill_frame, 0);
  EXPECT_EQ(blast_frame, self_kill_frame + 1);
  // Blast on frame n and gone on frame n + 59 make 60 frames in state 10, counting both ends.
  EXPECT_EQ(gone_frame, blast_frame + 59) << "60 frames in state 10";
  EXPECT_EQ(stage.kill_total, 1);
  EXPECT_EQ(bomb.image, blank_image());
}

// A bomb beaten by a hit in the air goes to its blast in the next frame, unlike the grounded
// countdown. This time the player's hit counts as a kill, and it is gone after 60 frames in state
// 10.
TEST_F(Hoppers, Kibaku2BeatenInTheAirBlowsUpAtOnce) {
  std::array<kibaku2, 1> bombs{};
  kibaku2& bomb = place(bombs, 300, 100, 0);
  park_player(1000, 0);
  stage.kill_total = 0;
  frames(2);
  // Two frames at 3 px to the left take it from 300 to 294.
  EXPECT_EQ(bomb.x, 294) << "3 px a frame along its facing";
  strike(bomb, 10);
  frames(1);
  player.shots[0].reset();
  ASSERT_EQ(bomb.hp, 0);
  EXPECT_EQ(stage.kill_total, 1);
  // Over where it was when it blew up, before that frame's fall.
  const int32_t blast_x = centre_x(bomb) - 150;
  const int32_t blast_y = centre_y(bomb) - 150;
  frames(1);
  EXPECT_EQ(bomb.state, 10);
  EXPECT_EQ(bomb.shots[0].kind, 36);
  EXPECT_EQ(bomb.shots[0].x, blast_x);
  EXPECT_EQ(bomb.shots[0].y, blast_y);
  EXPECT_GT(bomb.y, 100) << "still falling";
  frames(58);
  EXPECT_EQ(bomb.alive, 1);
  frames(1);
  EXPECT_EQ(bomb.alive, 0);
  EXPECT_EQ(stage.kill_total, 1);
}

TEST_F(Hoppers, DyingSequences) {
  // In each list a pair is a dying timer and the cell expected then, where b means blank.
  const int32_t b = blank;
  const std::vector<std::pair<int32_t, int32_t>> short_blink0 = {{1, 0}, {2, b}, {3, 0}, {30, b}};
  const std::vector<std::pair<int32_t, int32_t>> short_blink1 = {{1, 1}, {2, b}, {3, 1}, {30, b}};
  expect_dying<gan>("gan", 200, ground, {50, 1, 31, images("Image\\gan.png"), short_blink0});
  expect_dying<ganura>("ganura", 200, ground,
                       {50, 1, 31, images("Image\\ganura.png"), short_blink0});
  expect_dying<linekun1>("linekun1", 200, ground,
                         {45, 1, 29, images("Image\\linekun1.png"),
                          {{1, 0}, {2, 1}, {3, 0}, {27, 0}, {28, 1}}});
  expect_dying<gaburahamu>("gaburahamu", 200, ground,
                           {50, 1, 31, images("Image\\gaburahamu.png"), short_blink1});
  expect_dying<gaburahamu2>("gaburahamu2", 200, ground,
                            {50, 1, 31, images("Image\\gaburahamu2.png"), short_blink1});
  // Cells 0 and 1 every three frames, then the blink on cell 0.
  expect_dying<tantan>("tantan", 200, ground,
                       {60, 1, 31, images("Image\\tantan.png"),
                        {{1, 0}, {3, 0}, {4, 1}, {6, 1}, {7, 0}, {10, 1}, {15, 0}, {16, b},
                         {17, 0}, {29, 0}, {30, b}}});
  // No touch: only its blast hurts.
  expect_dying<kibaku2>("kibaku2", 200, ground,
                        {0, 1, 60, images("Image\\kibaku.png"), {{1, b}, {59, b}}});
}

TEST_F(Hoppers, OwnDrawsDrawTheirShotsToo) {
  // Every image handle is pointed at one empty 50 x 50 picture, so each draw of a unit or a shot
  // shows up in the draw-call count.
  const kit_handle picture = make_empty_image(50, 50);
  image_handles.fill(picture);
  // The draw calls of a plain draw are subtracted from those of a draw with one kind-3 shot fired,
  // so what is left is the calls made for the shot alone.
  const auto extra_draws = [](ENEMY& e) {
    // Two slots are enough room for the one shot fired below.
    e.set_shot_slots(2);
    const int64_t before = headless::draw_calls();
    e.draw();
    const int64_t without = headless::draw_calls() - before;
    EXPECT_GE(e.fire_shot(e.power, 0, 0, angles::half_pi, 3), 0);
    const int64_t at = headless::draw_calls();
    e.draw();
    return headless::draw_calls() - at - without;
  };
  kibaku2 bomb;
  gaburahamu2 greater;
  gaburahamu lesser;
  EXPECT_EQ(extra_draws(bomb), 1);
  EXPECT_EQ(extra_draws(greater), 1);
  EXPECT_EQ(extra_draws(lesser), 0) << "the stage's shot layer alone draws them";
}

}  // namespace
