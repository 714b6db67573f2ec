// The teacher's four duels in a walled room with the player placed: their
// numbers, the pattern draw and its bands, the later duels' refusal to
// repeat a pattern, what each pattern fires and when, the pulsing guard with
// its cut-in, sensei4's phases by hit points, and the dying with its kill.
// Random draws are pinned by the kit's fixed seed.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "actors/angles.h"
#include "enemies/sensei.h"
#include "enemies/sensei2.h"
#include "enemies/sensei3.h"
#include "enemies/sensei4.h"
#include "fixtures/enemy_bench.h"
#include "fixtures/enemy_maker.h"
#include "fixtures/random_priming.h"
#include "platform/headless.h"

namespace {

using angles::half_pi;
using angles::pi;
using angles::two_pi;

// 640x480 walled on every side: open from x 50 to 599 and y 50 to 449.
constexpr std::array<int32_t, 13 * 20> duel_room = [] {
  // The table is column-major with 20 entries per column, of which only rows 0-9 are used. With 50
  // px cells, columns 0 and 12 and rows 0 and 9 are walls. That leaves x 50-599 and y 50-449 open.
  std::array<int32_t, 13 * 20> table{};
  for (int c = 0; c < 13; ++c) {
    for (int r = 0; r < 10; ++r) {
      if (c == 0 || c == 12 || r == 0 || r == 9) table[c * 20 + r] = 1;
    }
  }
  return table;
}();

class TeacherDuels : public enemy_bench {
 protected:
  void SetUp() override {
    enemy_bench::SetUp();
    // The walled room replaces the base fixture's map after the base set-up has run.
    stage.map.load(640, 480, duel_room);
  }

  // Alone in slot 0 at (200, 150), from its spawn; the player's centre at
  // (415, 415).
  void put(ENEMY& e) {
    // The player is parked at (400, 400). The centre (415, 415) used for the aims in
    // WhereAVolleyGoes is this position plus 15 on each axis.
    enemy_bench::put(e, 200, 150, 1);
    park_player(400, 400);
  }

  // Flips shown by one stage frame (a cut-in shows 80).
  int frame_flips() {
    const int before = headless::flips();
    frames(1);
    // The flip count comes from the headless platform, so a frame with a cut-in shows 80 more
    // flips than a plain frame.
    return headless::flips() - before;
  }
};

TEST_F(TeacherDuels, ConstantTable) {
  const struct {
    const char* name;
    built_numbers built;
    built_numbers want;
  } cases[] = {
      {"sensei", numbers_of<sensei>(), {500, 200, 200, 10, 200, 1, 0, ""}},
      {"sensei2", numbers_of<sensei2>(), {700, 200, 200, 10, 200, 1, 0, ""}},
      {"sensei3", numbers_of<sensei3>(), {700, 200, 200, 20, 200, 1, 0, ""}},
      {"sensei4", numbers_of<sensei4>(), {2000, 200, 200, 20, 400, 1, 0, ""}},
  };
  // built_numbers is compared as a whole. Among the four duels, the first, fourth and fifth fields
  // differ.
  for (const auto& c : cases) EXPECT_EQ(c.built, c.want) << c.name;
}

// The pattern comes from one draw of up to 1000, taken in bands of 250: 0-249 gives 1, 250-499
// gives 2, 500-749 gives 3, and 750 and above gives 4. The top value, 1000, also falls in pattern
// 4.
TEST_F(TeacherDuels, ThePatternDrawnBand) {
  const struct {
    int r;
    int32_t pattern;
  } cases[] = {{0, 1},   {249, 1}, {250, 2}, {499, 2},  {500, 3},
               {749, 3}, {750, 4}, {999, 4}, {1000, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "r " << c.r);
    // first_draw searches the fixed sequence for the first position whose draw equals c.r.
    // Rewinding and skipping that many draws makes c.r the duel's next draw.
    const int skip = first_draw(1000, [&](int r, int) { return r == c.r; });
    ASSERT_GE(skip, 0);
    sensei s;
    put(s);
    rewind_random();
    skip_draws(skip);
    step(s);
    EXPECT_EQ(s.state, c.pattern);
    // The raw draw is kept in scratch, apart from the pattern chosen from it.
    EXPECT_EQ(s.scratch, c.r);
    EXPECT_EQ(s.state_timer, 0);
    EXPECT_EQ(s.x, 200) << "the choice does nothing else";
  }
}

TEST_F(TeacherDuels, TheLaterDuelsNeverDrawTheSamePatternTwiceInARow) {
  // A draw of the pattern kept in param_b, followed by one of another.
  const int skip = first_draw(1000, [](int a, int b) { return a < 250 && b >= 250; });
  ASSERT_GE(skip, 0);
  // `second` is the draw right after the skipped position, which is the one a redrawing duel takes
  // next.
  const int second = draw_after(skip + 1, 1000);
  const struct {
    const char* name;
    maker build;
    bool draws_again;
  } cases[] = {{"sensei", make<sensei>, false},
               {"sensei2", make<sensei2>, false},
               {"sensei3", make<sensei3>, true},
               {"sensei4", make<sensei4>, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::unique_ptr<ENEMY> e = c.build();
    put(*e);
    e->param_b = 1;
    rewind_random();
    skip_draws(skip);
    step(*e);
    // sensei3 and sensei4 reject the repeat and draw again, which gives a pattern of 2 or more
    // that they record in param_b. The first two duels accept pattern 1 and leave param_b at 1.
    if (c.draws_again) {
      EXPECT_EQ(e->scratch, second);
      EXPECT_NE(e->state, 1);
      EXPECT_EQ(e->param_b, e->state);
    } else {
      EXPECT_EQ(e->state, 1);
      EXPECT_EQ(e->param_b, 1);
    }
  }
}

// Each pattern from its first frame (t 1 in frame 1): the shots of each
// kind, their power, the frames that fire, the calls and casts, and the
// frame in which the pattern is over.
TEST_F(TeacherDuels, WhatEachPatternFires) {
  struct kind_count {
    int32_t kind, count, power;
  };
  const struct {
    const char* name;
    maker build;
    int32_t state;
    int32_t frames;
    std::vector<kind_count> shots;
    // first_volley and last_volley are the first and last frames in which anything fired.
    // volley_frames counts the distinct firing frames, and calls and casts count the two sounds.
    // For example, sensei's pattern 3 fires every third frame from 102 to 189, which gives (189 -
    // 102) / 3 + 1 = 30 frames and 30 shots.
    int32_t first_volley, last_volley, volley_frames;
    int calls, casts;
    int32_t ends_at;  // 0: never
  } cases[] = {
      {"sensei: rings of five while it hovers", make<sensei>, 1, 160, {{5, 35, 10}}, 100, 160, 7, 1, 0, 160},
      {"sensei: crosses of five after the dive", make<sensei>, 2, 240, {{5, 25, 10}}, 120, 240, 5, 0, 5, 240},
      {"sensei: one shot every third frame", make<sensei>, 3, 190, {{5, 30, 10}}, 102, 189, 30, 1, 0, 190},
      {"sensei: a ring of twelve", make<sensei>, 4, 100, {{3, 12, 20}}, 70, 70, 1, 0, 0, 100},
      {"sensei2: fans of three", make<sensei2>, 1, 300, {{5, 48, 10}}, 100, 250, 16, 1, 0, 300},
      {"sensei2: five sprays of 40 frames", make<sensei2>, 2, 599, {{5, 400, 10}}, 100, 539, 200, 0, 5, 599},
      {"sensei2: sprays between dashes, then streams", make<sensei2>, 3, 400, {{5, 100, 10}}, 100, 395, 80, 3, 0, 400},
      {"sensei2: seven turning rings", make<sensei2>, 4, 270, {{3, 84, 20}}, 70, 190, 7, 0, 0, 270},
      {"sensei3: four columns", make<sensei3>, 1, 300, {{5, 40, 20}}, 210, 300, 4, 0, 4, 300},
      {"sensei3: walls two frames running", make<sensei3>, 2, 300, {{5, 108, 20}}, 58, 299, 18, 0, 9, 300},
      {"sensei3: a ring at each turn of the dash", make<sensei3>, 3, 360, {{5, 168, 20}}, 100, 295, 14, 1, 14, 360},
      {"sensei3: rings of ten and pairs", make<sensei3>, 4, 550, {{3, 190, 40}, {5, 38, 20}}, 70, 430, 19, 1, 0, 550},
      {"sensei4: a stream at half power", make<sensei4>, 1, 300, {{5, 50, 10}}, 150, 199, 50, 0, 10, 300},
      {"sensei4: five walls of water", make<sensei4>, 2, 300, {{76, 30, 20}}, 63, 207, 5, 0, 5, 300},
      {"sensei4: randomly turned rings", make<sensei4>, 3, 360, {{3, 168, 20}}, 100, 295, 14, 1, 14, 360},
      {"sensei4: gapped fans and crosses", make<sensei4>, 4, 480, {{5, 160, 20}, {3, 40, 20}}, 70, 370, 16, 1, 0, 480},
      // Spells of volleys from t 50 to 510, t back to 31 at 660: frame 661
      // is t 32, so t 50 and 70 come again in frames 679 and 699.
      {"sensei4: the last stand's two rings", make<sensei4>, 6, 700, {{26, 130, 20}, {76, 130, 20}}, 50, 699, 26, 1, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::unique_ptr<ENEMY> e = c.build();
    put(*e);
    e->state = c.state;
    headless::clear_sound_log();
    // The pattern must still be running after frames - 1 steps. The last step then returns it to
    // state 0, unless ends_at is 0.
    steps(*e, c.frames - 1);
    EXPECT_EQ(e->state, c.state);
    steps(*e, 1);
    EXPECT_EQ(e->state, c.ends_at == 0 ? c.state : 0);
    std::map<int32_t, int32_t> counts;
    std::vector<int32_t> volley_frames;
    for (const logged_shot& s : fired) {
      ++counts[s.kind];
      // A frame is appended only when it differs from the last one appended. This relies on the
      // log being in frame order.
      if (volley_frames.empty() || volley_frames.back() != s.frame) volley_frames.push_back(s.frame);
    }
    for (const kind_count& k : c.shots) {
      // The [] lookup inserts a zero entry for any listed kind that never fired. That case then
      // fails on this count, not on the size check below.
      EXPECT_EQ(counts[k.kind], k.count) << "kind " << k.kind;
      for (const logged_shot& s : fired) {
        if (s.kind == k.kind) {
          EXPECT_EQ(s.power, k.power) << "kind " << k.kind;
        }
      }
    }
    // Matching the number of kinds means that no kind outside the row's list was fired.
    EXPECT_EQ(counts.size(), c.shots.size());
    ASSERT_FALSE(volley_frames.empty());
    EXPECT_EQ(volley_frames.front(), c.first_volley);
    EXPECT_EQ(volley_frames.back(), c.last_volley);
    EXPECT_EQ(static_cast<int32_t>(volley_frames.size()), c.volley_frames);
    EXPECT_EQ(count_log("play Sound\\sensei1.wav"), c.calls);
    EXPECT_EQ(count_log("play Sound\\sensei2.wav"), c.casts);
  }
}

// Where and at what angle the shots of one volley go, from where the body
// stands then (it holds still while it casts).
TEST_F(TeacherDuels, WhereAVolleyGoes) {
  using expect_fn = std::function<shot_log(const ENEMY& e, double aim)>;
  const auto ring = [](int32_t kind, int32_t power, int32_t back, double first, double step,
                       int count) {
    // The helper builds `count` shots of one kind, starting at angle `first` and spaced `step`
    // apart. All of them leave from the body's centre minus `back` on both axes, and the aim is
    // ignored.
    return [=](const ENEMY& e, double) {
      shot_log shots;
      for (int k = 0; k < count; ++k) {
        shots.push_back({0, kind, first + k * step, centre_x(e) - back, centre_y(e) - back, power});
      }
      return shots;
    };
  };
  const struct {
    const char* name;
    maker build;
    int32_t state;
    int32_t frame;
    expect_fn want;
  } cases[] = {
      {"sensei 4: twelve from the aim", make<sensei>, 4, 70,
       [](const ENEMY& e, double aim) {
         shot_log shots;
         for (int k = 0; k < 12; ++k) {
           // Twelve shots spaced pi/6 apart make a full circle that starts at the aim.
           shots.push_back({0, 3, aim + k * pi / 6, centre_x(e) - 15, centre_y(e) - 15, 20});
         }
         return shots;
       }},
      {"sensei 2: a cross at the aim", make<sensei>, 2, 120,
       [](const ENEMY& e, double aim) {
         const int32_t x = centre_x(e) - 15;
         const int32_t y = centre_y(e) - 15;
         // All five shots of the cross fly at the aim. They leave from the centre and from points
         // 10 px left, right, above and below it.
         return shot_log{{0, 5, aim, x, y, 10},      {0, 5, aim, x - 10, y, 10},
                         {0, 5, aim, x + 10, y, 10}, {0, 5, aim, x, y - 10, 10},
                         {0, 5, aim, x, y + 10, 10}};
       }},
      {"sensei2 3: the streams start outward", make<sensei2>, 3, 300,
       [](const ENEMY& e, double) {
         // The right-hand stream leaves from centre + 35 at angle 0, and the left-hand one from
         // centre - 65 at pi.
         return shot_log{{0, 5, 0.0, centre_x(e) + 35, centre_y(e) - 15, 10},
                         {0, 5, pi, centre_x(e) - 65, centre_y(e) - 15, 10}};
       }},
      {"sensei2 3: halfway in", make<sensei2>, 3, 330,
       [](const ENEMY& e, double) {
         // Each stream turns half_pi / 60 a frame toward straight down. After 30 of the 60 turning
         // frames, each has turned pi / 4.
         return shot_log{{0, 5, 30 * half_pi / 60, centre_x(e) + 35, centre_y(e) - 15, 10},
                         {0, 5, pi - 30 * half_pi / 60, centre_x(e) - 65, centre_y(e) - 15, 10}};
       }},
      {"sensei2 3: straight down at the end", make<sensei2>, 3, 395,
       [](const ENEMY& e, double) {
         // At frame 395 the streams are past the 60 frames of turning, and both still point
         // straight down.
         return shot_log{{0, 5, half_pi, centre_x(e) + 35, centre_y(e) - 15, 10},
                         {0, 5, half_pi, centre_x(e) - 65, centre_y(e) - 15, 10}};
       }},
      {"sensei2 4: the ring turned by t pi / 240", make<sensei2>, 4, 190,
       ring(3, 20, 15, 190 * pi / 240, pi / 6, 12)},
      {"sensei3 1: a column up from its feet, flying right", make<sensei3>, 1, 210,
       [](const ENEMY& e, double) {
         shot_log shots;
         // The ten shots of the column rise 30 px apart, from e.y + 175 up to e.y - 95, and all of
         // them fly right at angle 0.
         for (int i = 0; i < 10; ++i) shots.push_back({0, 5, 0.0, e.x, e.y + 175 - 30 * i, 20});
         return shots;
       }},
      {"sensei3 2: a wall flying left", make<sensei3>, 2, 58,
       [](const ENEMY& e, double) {
         shot_log shots;
         for (const int d : {25, 140, 175, 290, 375, 490}) {
           shots.push_back({0, 5, pi, e.x + 175, e.y + 200 - d, 20});
         }
         return shots;
       }},
      {"sensei4 4: two fans with a gap and a cross", make<sensei4>, 4, 90,
       [](const ENEMY& e, double aim) {
         // This pattern's shots leave from the centre minus 13, not minus 15. In the fans, j runs
         // from 2 to 6 on each side of the aim, so no fan shot is closer than 2 pi/17 to the aim.
         // The cross of kind 3 flies straight at the aim instead.
         const int32_t x = centre_x(e) - 13;
         const int32_t y = centre_y(e) - 13;
         shot_log shots;
         for (int j = 2; j <= 6; ++j) {
           shots.push_back({0, 5, aim + j * pi / 17, x, y, 20});
           shots.push_back({0, 5, aim - j * pi / 17, x, y, 20});
         }
         for (const auto& [dx, dy] :
              std::vector<std::pair<int, int>>{{0, 0}, {-25, 0}, {25, 0}, {0, -25}, {0, 25}}) {
           shots.push_back({0, 3, aim, x + dx, y + dy, 20});
         }
         return shots;
       }},
      {"sensei4 6: two rings turning in opposite senses", make<sensei4>, 6, 50,
       [=](const ENEMY& e, double aim) {
         // Both rings have five shots spaced two_pi / 5 apart. One starts at +50 pi/500 and the
         // other at two_pi minus the same amount, so they turn in opposite senses as t grows.
         shot_log shots = ring(26, 20, 15, 50 * pi / 500, two_pi / 5, 5)(e, aim);
         const shot_log water = ring(76, 20, 15, two_pi - 50 * pi / 500, two_pi / 5, 5)(e, aim);
         shots.insert(shots.end(), water.begin(), water.end());
         return shots;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::unique_ptr<ENEMY> e = c.build();
    put(*e);
    e->state = c.state;
    steps(*e, c.frame);
    // The aim runs from the body's centre to the player's centre at (415, 415). With y pointing
    // down, atan2 gives the angle in the same sense the shots use.
    const double aim = std::atan2(415.0 - centre_y(*e), 415.0 - centre_x(*e));
    shot_log got;
    for (const logged_shot& s : fired) {
      if (s.frame == c.frame) got.push_back(s);
    }
    expect_shots(got, c.want(*e, aim), 1e-9, false);
  }
}

TEST_F(TeacherDuels, Sensei3FinishesItsPatternBeforeItsGuard) {
  const struct {
    int32_t hp;
    bool guards;
  } cases[] = {{250, true}, {251, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.hp << " HP");
    sensei3 s;
    put(s);
    s.state = 1;
    s.state_timer = 298;
    s.hp = c.hp;
    // With the timer at 298, the first frame brings t to 299, so the pattern is still running. The
    // second frame reaches t 300, which ends it as in WhatEachPatternFires. The choice in the
    // third frame is the one that depends on hit points.
    frames(1);
    EXPECT_EQ(s.state, 1) << "the pattern runs to its end";
    frames(1);
    EXPECT_EQ(s.state, 0);
    frames(1);
    if (!c.guards) {
      EXPECT_GE(s.state, 1);
      EXPECT_LE(s.state, 4);
      continue;
    }
    EXPECT_EQ(s.state, 5);
    EXPECT_EQ(s.state_timer, 0);
    EXPECT_EQ(s.param_a, 1);
    EXPECT_EQ(s.param_b, 1);
    EXPECT_EQ(frame_flips(), 80) << "cut-in 9";
    EXPECT_EQ(stage.modal_flag, 1);
    EXPECT_EQ(s.state_timer, 1);
    // Right and down from the guard's start, wherever its dive ended.
    s.x = 200;
    s.y = 150;
    frames(1);
    EXPECT_EQ(s.x, 203);
    EXPECT_EQ(s.y, 153);
  }
}

TEST_F(TeacherDuels, Sensei4EntersEachPhaseAtExactlyItsThreshold) {
  const struct {
    const char* name;
    int32_t state, timer, hp, codes;
    int32_t hit_power;
    int32_t hp_after, state_after, timer_after;
    int flips;  // in the frame after the hit: 80 for a cut-in
  } cases[] = {
      {"mid-pattern, 1200 to 900: the guard at 1000", 2, 30, 1200, 0, 300, 1000, 5, 1, 80},
      {"in the guard, 1000 to 400: the last stand at 500", 5, 1500, 1000, 100, 600, 500, 6, 1, 0},
      {"in the guard, beaten", 5, 1500, 1000, 100, 1000, 0, 10, 1, 0},
      {"mid-pattern, 1200 to 0: no phase, it dies", 1, 10, 1200, 0, 1200, 0, 10, 1, 0},
      {"in the last stand, 600 to 400: it stays", 6, 100, 600, 100, 200, 400, 6, 102, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    sensei4 s;
    put(s);
    s.state = c.state;
    s.state_timer = c.timer;
    s.hp = c.hp;
    s.param_a = s.param_b = c.codes;
    stage.kill_total = 0;
    headless::clear_sound_log();
    // hit returns the damage it reports, which is checked against the full power even when a phase
    // caps the hit points.
    EXPECT_EQ(hit(s, c.hit_power), c.hit_power);
    EXPECT_EQ(frame_flips(), c.flips);
    EXPECT_EQ(s.hp, c.hp_after);
    EXPECT_EQ(s.state, c.state_after);
    // The timer reads 1 after a phase change and the frame that follows it. In the row that stays
    // in the last stand, it goes from 100 to 102 over the same two frames.
    EXPECT_EQ(s.state_timer, c.timer_after);
    EXPECT_EQ(stage.kill_total, c.hp_after == 0 ? 1 : 0);
    if (c.state_after == 5) {
      EXPECT_EQ(s.param_a, 100);
      EXPECT_EQ(s.param_b, 100);
      EXPECT_EQ(stage.modal_flag, 1);
    }
    if (c.state_after == 6 && c.state != 6) {
      EXPECT_EQ(count_log("play Sound\\sensei1.wav"), 1);
      // Up out of reach, then 200 px from the left wall and cut-in 10.
      frames(28);
      EXPECT_EQ(frame_flips(), 80);
      EXPECT_EQ(s.state_timer, 30);
      EXPECT_EQ(s.x, 250);
    }
  }
}

TEST_F(TeacherDuels, TheGuardHoldsForItsFirst1199FramesOfEach2400) {
  const struct {
    const char* name;
    maker build;
    int32_t codes;
    int32_t spirit_power;
  } cases[] = {{"sensei3", make<sensei3>, 1, 40}, {"sensei4", make<sensei4>, 100, 20}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::unique_ptr<ENEMY> e = c.build();
    put(*e);
    e->state = 5;
    e->hp = 1000;
    e->param_a = e->param_b = c.codes;
    e->state_timer = 1198;
    // Each hit runs one frame. From 1198, the first hit falls in t 1199 and is held off with 0
    // damage, and the next one falls in t 1200 and lands.
    EXPECT_EQ(hit(*e, 10), 0) << "t 1199";
    EXPECT_EQ(hit(*e, 10), 10) << "t 1200";
    e->state_timer = 2399;
    EXPECT_EQ(hit(*e, 10), 10) << "t 2400";
    // After t 2400 the timer wraps. The following hit's frame reads timer 2, inside the held span
    // again.
    EXPECT_EQ(hit(*e, 10), 0) << "t 2 after the wrap";
    EXPECT_EQ(e->state_timer, 2);

    // Every 35 frames a spirit shot rises from 400 px below the player.
    e->state_timer = 1224;
    fired.clear();
    // Rewinding makes the shot's x offset the first draw of the fixed sequence, which
    // draw_after(0, 400) reproduces.
    rewind_random();
    step(*e);
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(fired[0].kind, 56);
    EXPECT_EQ(fired[0].angle, 1.0);
    EXPECT_EQ(fired[0].x, player.x - 205 + draw_after(0, 400));
    EXPECT_EQ(fired[0].y, player.y + 400);
    // The spirit shot's power is 40 for sensei3 and 20 for sensei4.
    EXPECT_EQ(fired[0].power, c.spirit_power);
  }
}

TEST_F(TeacherDuels, DyingShowsThreePosesAndCountsOneKill) {
  const image_group sheet = images("Image\\sensei.png");
  const struct {
    const char* name;
    maker build;
  } cases[] = {{"sensei", make<sensei>},
               {"sensei2", make<sensei2>},
               {"sensei3", make<sensei3>},
               {"sensei4", make<sensei4>}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::unique_ptr<ENEMY> e = c.build();
    put(*e);
    frames(2);
    stage.kill_total = 0;
    headless::clear_sound_log();
    // The kill is counted at the hit itself, and the check after the dying frames confirms it is
    // not counted again.
    hit(*e, e->hp);
    ASSERT_EQ(e->hp, 0);
    EXPECT_EQ(stage.kill_total, 1);
    int32_t gone = 0;
    for (int32_t f = 1; f <= 60 && gone == 0; ++f) {
      frames(1);
      if (f <= 28) {
        // (f - 1) / 10 gives cell 0 for frames 1-10, cell 1 for 11-20 and cell 2 for 21-28, which
        // makes the three poses. The body is gone in frame 29.
        EXPECT_EQ(e->image, sheet_cell(sheet, (f - 1) / 10)) << "dying frame " << f;
      }
      if (e->alive == 0) gone = f;
    }
    EXPECT_EQ(gone, 29);
    EXPECT_EQ(count_log("play Sound\\nochi00.wav"), 1);
    EXPECT_EQ(stage.kill_total, 1);
  }
}

}  // namespace
