// The four-kind sweepers in a 640x480 arena with the player on its floor:
// the passes from wall to wall, the volleys of each pass by kind, mode and
// angle, the closing in and the blast, under the run's fixed seed; the
// second fight's rage with its cut-in and cleared screen; the dying.
#include <gtest/gtest.h>

#include <cmath>
#include <array>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "enemies/flyer_arena.h"
#include "enemies/zanasaru.h"
#include "enemies/zanasaru2.h"
#include "platform/headless.h"

namespace {

using angles::half_pi;
using angles::pi;

constexpr int32_t arena_x = 275;  // where the arenas place the sweeper
constexpr int32_t arena_y = 50;
constexpr int32_t untouchable = 1'000'000;

class Sweepers : public flyer_arena {
 protected:
  const std::array<maker, 2> both_fights{make<zanasaru>, make<zanasaru2>};

  void SetUp() override {
    flyer_arena::SetUp();
    stage.map.load(640, 480, floor_room_table);
    place_player(305, test_stage::floor_y - 30);
    player.blink = untouchable;  // its shots stay where they were fired
  }

  // One think without the stage's shot step; the shots it fired, taken out
  // of the table so that long runs never fill it.
  std::vector<shot> think_once(ENEMY& e) {
    std::vector<int32_t> before;
    for (const shot& s : e.shots) before.push_back(s.kind);
    e.tick(player);
    std::vector<shot> fired;
    for (size_t i = 0; i < e.shots.size(); ++i) {
      if (before[i] != 0 || e.shots[i].kind == 0) continue;
      fired.push_back(e.shots[i]);
      e.shots[i].reset();
    }
    return fired;
  }

  // The aim of a shot that left from the centre minus 15.
  double aim_of(const shot& s) const {
    return aim_from(static_cast<int32_t>(s.x) + 15, static_cast<int32_t>(s.y) + 15, player);
  }

  static void enter(ENEMY& e, int32_t state, int32_t pass = 0) {
    e.state = state;
    e.state_timer = 0;
    e.param_a = pass;
  }

  // The next draws of the fixed sequence for these maxima; the sequence is
  // left at its start for the enemy to draw the same.
  static std::vector<int> next_draws(std::span<const int> maxima) {
    rewind_random();
    std::vector<int> drawn;
    for (const int m : maxima) drawn.push_back(random_up_to(m));
    rewind_random();
    return drawn;
  }
};

TEST_F(Sweepers, ConstantTables) {
  const struct {
    const char* name;
    maker make;
    int32_t hp;
  } rows[] = {{"zanasaru", make<zanasaru>, 2000}, {"zanasaru2", make<zanasaru2>, 5000}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const auto e = row.make();
    EXPECT_EQ(e->max_hp, row.hp);
    EXPECT_EQ(e->width, 100);
    EXPECT_EQ(e->height, 100);
    EXPECT_EQ(e->power, 60);
    EXPECT_EQ(e->shot_slots, 500);
    EXPECT_EQ(e->flying, 1);
    EXPECT_EQ(e->has_contact_shot, 0);
    EXPECT_EQ(e->element, 0);
    for (const int32_t a : e->affinity) EXPECT_EQ(a, ENEMY::normal);
  }
}

// From x 275 at 2 px a frame the left pass meets the wall in frame 138,
// the right pass runs 270 frames to x 540 and ends in the next one; the
// timer runs on through both passes. Only x changes.
TEST_F(Sweepers, APassRunsWallToWallAtItsOwnHeight) {
  const fielded e = field(make<zanasaru>, arena_x, arena_y);
  for (int32_t frame = 1; frame <= 137; ++frame) think_once(*e);
  EXPECT_EQ(e->x, 1);
  EXPECT_EQ(e->param_a, 0);
  think_once(*e);
  EXPECT_EQ(e->x, 0);
  EXPECT_EQ(e->param_a, 1) << "turned at the left wall";
  for (int32_t frame = 139; frame <= 408; ++frame) think_once(*e);
  EXPECT_EQ(e->x, 540);
  EXPECT_EQ(e->state, 0);
  EXPECT_EQ(e->state_timer, 408);
  think_once(*e);
  EXPECT_EQ(e->state, 1) << "blocked at the right wall";
  EXPECT_EQ(e->state_timer, 0);
  EXPECT_EQ(e->param_a, 0);
  EXPECT_EQ(e->y, arena_y);
}

TEST_F(Sweepers, SpawnedAgainstTheLeftWallTheFirstPassEndsAtOnce) {
  const fielded e = field(make<zanasaru2>, 0, arena_y);
  think_once(*e);
  EXPECT_EQ(e->param_a, 1);
  EXPECT_EQ(e->x, 0);
  think_once(*e);
  EXPECT_EQ(e->x, 2);
}

// The fans of state 0 in frame 40 of each pass: spawned at 275 the boss is
// on its left pass, spawned against the left wall on its right pass.
TEST_F(Sweepers, FansOfTheFirstState) {
  struct orb {
    int32_t kind, mode;
    double turn;
  };
  const struct {
    const char* name;
    maker make;
    int32_t spawn_x;
    std::vector<orb> fan;
  } rows[] = {
      {"zanasaru left", make<zanasaru>, arena_x,
       {{101, 5, 0.0}, {101, 5, pi / 15}, {101, 5, -pi / 15}}},
      {"zanasaru right", make<zanasaru>, 0,
       {{102, 5, 0.0}, {102, 4, pi / 10}, {102, 4, -pi / 10}}},
      {"zanasaru2 left", make<zanasaru2>, arena_x,
       {{101, 5, 0.0}, {101, 5, pi / 15}, {101, 5, -pi / 15}, {101, 5, 2 * pi / 15},
        {101, 5, -2 * pi / 15}, {101, 5, pi / 5}, {101, 5, -pi / 5}}},
      {"zanasaru2 right", make<zanasaru2>, 0,
       {{102, 5, 0.0}, {102, 4, pi / 15}, {102, 4, -pi / 15}, {102, 4, 2 * pi / 15},
        {102, 4, -2 * pi / 15}}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const fielded e = field(row.make, row.spawn_x, arena_y);
    for (int32_t frame = 1; frame < 40; ++frame) ASSERT_TRUE(think_once(*e).empty());
    headless::clear_sound_log();
    const std::vector<shot> fan = think_once(*e);
    EXPECT_EQ(count_log("play Sound\\e_zanasaru2.wav"), 1) << "the volley call";
    ASSERT_EQ(fan.size(), row.fan.size());
    const double aim = aim_of(fan[0]);
    for (size_t i = 0; i < fan.size(); ++i) {
      EXPECT_EQ(fan[i].kind, row.fan[i].kind) << "shot " << i;
      EXPECT_EQ(fan[i].mode, row.fan[i].mode) << "shot " << i;
      EXPECT_DOUBLE_EQ(fan[i].angle, aim + row.fan[i].turn) << "shot " << i;
      EXPECT_EQ(fan[i].power, 60);
      EXPECT_EQ(fan[i].y, arena_y + 50 - 15) << "from the centre minus 15";
    }
  }
}

// State 1 streams earth orbs leftwards and wind orbs rightwards: the first
// fight every 5 frames within 45 degrees of the aim, the second every other
// frame within 90 degrees, its mode drawn before the angle.
TEST_F(Sweepers, StreamsOfTheSecondStateFollowTheSeed) {
  const struct {
    const char* name;
    maker make;
    int32_t pass, period, kind, base_mode;
    bool draws_mode;
    double step, reach;
  } rows[] = {
      {"zanasaru left", make<zanasaru>, 0, 5, 103, 3, false, pi / 200, pi / 4},
      {"zanasaru right", make<zanasaru>, 1, 5, 104, 3, false, pi / 200, pi / 4},
      {"zanasaru2 left", make<zanasaru2>, 0, 2, 103, 3, true, pi / 100, half_pi},
      {"zanasaru2 right", make<zanasaru2>, 1, 2, 104, 4, true, pi / 100, half_pi},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const fielded e = field(row.make, arena_x, arena_y);
    enter(*e, 1, row.pass);
    const std::vector<int> maxima =
        row.draws_mode ? std::vector<int>{2, 100, 2, 100} : std::vector<int>{100, 100};
    const std::vector<int> drawn = next_draws(maxima);
    std::vector<shot> stream;
    headless::clear_sound_log();
    for (int32_t t = 1; t <= 20; ++t) {
      const std::vector<shot> fired = think_once(*e);
      EXPECT_EQ(fired.size(), t % row.period == 0 ? 1u : 0u) << "t " << t;
      stream.insert(stream.end(), fired.begin(), fired.end());
    }
    EXPECT_EQ(count_log("play Sound\\e_zanasaru2.wav"), 1) << "the call at t 20";
    for (size_t i = 0; i < 2; ++i) {
      const int mode = row.draws_mode ? row.base_mode + drawn[2 * i] : row.base_mode;
      const int r = row.draws_mode ? drawn[2 * i + 1] : drawn[i];
      EXPECT_EQ(stream[i].kind, row.kind);
      EXPECT_EQ(stream[i].mode, mode) << "shot " << i;
      EXPECT_DOUBLE_EQ(stream[i].angle, aim_of(stream[i]) + r * row.step - row.reach)
          << "shot " << i;
    }
  }
}

// States 2 and 3, the same in both fights: a ring of 30 at aim + k pi/15.
TEST_F(Sweepers, RingPasses) {
  const struct {
    int32_t state, pass, period, kind, mode;
  } rows[] = {{2, 0, 30, 101, 3}, {2, 1, 30, 102, 2}, {3, 0, 40, 103, 2}, {3, 1, 40, 104, 3}};
  for (const maker make_sweeper : both_fights) {
    for (const auto& row : rows) {
      SCOPED_TRACE(::testing::Message() << "state " << row.state << " pass " << row.pass);
      const fielded e = field(make_sweeper, arena_x, arena_y);
      enter(*e, row.state, row.pass);
      for (int32_t t = 1; t < row.period; ++t) ASSERT_TRUE(think_once(*e).empty());
      EXPECT_EQ(e->x, arena_x + (row.pass == 0 ? -3 : 3) * (row.period - 1)) << "3 px a frame";
      const std::vector<shot> ring = think_once(*e);
      ASSERT_EQ(ring.size(), 30u);
      const double aim = aim_of(ring[0]);
      for (size_t k = 0; k < ring.size(); ++k) {
        EXPECT_EQ(ring[k].kind, row.kind);
        EXPECT_EQ(ring[k].mode, row.mode);
        EXPECT_DOUBLE_EQ(ring[k].angle, aim + static_cast<double>(k) * pi / 15);
      }
    }
  }
}

// 6 px a frame towards the player's centre until within 30 px, at most 89
// frames; the blast follows wherever the boss then is.
TEST_F(Sweepers, ClosingInUnderThePlayer) {
  const struct {
    const char* name;
    int32_t player_x, frames, end_x;
  } rows[] = {
      {"30 px apart: at once", 340, 1, arena_x},
      {"closes to 30 px", 190, 16, arena_x - 90},
      {"gives up after 89 frames", 610, 90, 540},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    place_player(row.player_x, test_stage::floor_y - 30);
    player.blink = untouchable;
    const fielded e = field(make<zanasaru>, arena_x, arena_y);
    enter(*e, 4);
    int32_t frames = 0;
    while (e->state == 4 && frames < 200) {
      think_once(*e);
      ++frames;
    }
    EXPECT_EQ(frames, row.frames);
    EXPECT_EQ(e->state, 5);
    EXPECT_EQ(e->x, row.end_x);
  }
}

// The blast: the call, 29 frames of charge, then from 30 to 53 every third
// frame ten draws of the kinds 101 to 104 in turn, each draw one orb (three
// in the second fight) from its own point; then state 0 again.
TEST_F(Sweepers, BlastSpraysTheFourKinds) {
  const struct {
    const char* name;
    maker make;
    std::vector<double> spread;
  } rows[] = {{"zanasaru", make<zanasaru>, {0.0}},
              {"zanasaru2", make<zanasaru2>, {0.0, -pi / 4, pi / 4}}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const fielded e = field(row.make, arena_x, arena_y);
    enter(*e, 5);
    headless::clear_sound_log();
    for (int32_t t = 1; t < 30; ++t) ASSERT_TRUE(think_once(*e).empty()) << "t " << t;
    EXPECT_EQ(count_log("play Sound\\e_zanasaru1.wav"), 1);
    EXPECT_EQ(e->image, images("Image\\zanasaru.png")[3]);

    std::vector<int> maxima{100};
    for (size_t i = 0; i < row.spread.size(); ++i) maxima.insert(maxima.end(), {40, 40});
    const std::vector<int> drawn = next_draws(maxima);
    const std::vector<shot> first = think_once(*e);
    ASSERT_EQ(first.size(), 10 * row.spread.size());
    EXPECT_EQ(e->image, images("Image\\zanasaru.png")[4]);
    const double aim = aim_from(arena_x + 50, arena_y + 50, player);
    for (size_t j = 0; j < row.spread.size(); ++j) {
      const shot& s = first[j];
      EXPECT_EQ(s.kind, 101);
      EXPECT_EQ(s.mode, 7);
      EXPECT_DOUBLE_EQ(s.angle, aim + drawn[0] * pi / 1000 + row.spread[j]);
      EXPECT_EQ(s.y, arena_y + 50 - 35 + drawn[1 + 2 * j]) << "the vertical offset first";
      EXPECT_EQ(s.x, arena_x + 50 - 35 + drawn[2 + 2 * j]);
    }

    std::map<int32_t, size_t> kinds;
    for (const shot& s : first) ++kinds[s.kind];
    for (int32_t t = 31; t <= 54; ++t) {
      for (const shot& s : think_once(*e)) ++kinds[s.kind];
    }
    const size_t per_kind = 2 * 10 * row.spread.size();  // two firing frames a kind
    EXPECT_EQ(kinds, (std::map<int32_t, size_t>{
                         {101, per_kind}, {102, per_kind}, {103, per_kind}, {104, per_kind}}));
    EXPECT_EQ(e->state, 0);
    EXPECT_EQ(e->state_timer, 0);
  }
}

// Beaten by one blow, even the second fight at full strength: 28 frames of
// cell 2 without a sound, one kill, and no rage.
TEST_F(Sweepers, DyingIsSilentAndCountsOneKill) {
  for (const maker make_sweeper : both_fights) {
    const fielded e = field(make_sweeper, arena_x, arena_y);
    stage.update(player);
    strike_down(*e, e->max_hp);
    ASSERT_EQ(e->hp, 0);
    const int32_t frames = frames_until_gone(*e);
    EXPECT_EQ(frames, 29);
    EXPECT_EQ(e->image, images("Image\\zanasaru.png")[2]);
    EXPECT_EQ(stage.kill_count(), 1);
    EXPECT_EQ(count_log("play Sound\\nochi00.wav"), 0);
  }
}

class SweeperRage : public Sweepers {
 protected:
  void SetUp() override {
    Sweepers::SetUp();
    sweeper_ = std::make_unique<fielded>(stage, make<zanasaru2>(), 100, arena_y, 1);
    stage.update(player);
  }
  void TearDown() override {
    sweeper_.reset();
    Sweepers::TearDown();
  }
  ENEMY& boss() { return **sweeper_; }

  // A hit of the player's lands in this frame.
  void hit(int32_t damage) {
    boss().blink = 0;
    strike(boss(), damage);
    stage.update(player);
    player.shots[0].reset();
  }

  std::unique_ptr<fielded> sweeper_;
};

// Two fifths of 5000 is 2000: a hit that leaves 1999 enrages the boss in
// its next think, whatever it was doing, with cut-in 25 over a frozen
// screen, placed mid-arena, every enemy shot erased in the next update.
TEST_F(SweeperRage, BelowTwoFifthsItEnragesOnce) {
  boss().hp = 2001;
  boss().state = 5;  // even in the middle of the blast
  hit(1);
  EXPECT_EQ(boss().state, 5) << "2000 is not below two fifths";
  hit(1);
  EXPECT_EQ(boss().hp, 1999);
  ASSERT_GT(boss().shots.size(), 1u);
  boss().fire_shot(60, 100, 100, 0.0, 101);  // a shot on screen before the rage

  headless::clear_sound_log();
  const int flips = headless::flips();
  stage.update(player);
  EXPECT_EQ(boss().state, 6);
  EXPECT_EQ(headless::flips() - flips, 80) << "a move cut-in";
  EXPECT_EQ(count_log("play Sound\\e_cutin.wav"), 1);
  EXPECT_EQ(stage.modal_ran(), 1);
  EXPECT_EQ(boss().x, 275);
  EXPECT_EQ(player.bullet_clear_timer, 1);
  stage.update(player);
  EXPECT_EQ(shots_of_kind(boss(), 101), 0) << "erased";
  EXPECT_EQ(player.bullet_clear_timer, 0);
  EXPECT_EQ(count_log("play Sound\\e_zanasaru1.wav"), 1) << "the call in its second frame";

  for (int32_t frame = 0; frame < 400; ++frame) stage.update(player);
  EXPECT_EQ(boss().state, 6) << "kept until death";
  EXPECT_EQ(count_log("play Sound\\e_cutin.wav"), 1) << "shown once";
}

TEST_F(SweeperRage, ARunningShotClearingKeepsItsCount) {
  boss().hp = 1999;
  player.bullet_clear_timer = 5;
  stage.update(player);  // counts it down to 4 before the boss thinks
  ASSERT_EQ(boss().state, 6);
  EXPECT_EQ(player.bullet_clear_timer, 4);
}

// The rage stream: two frames of three from 30 to 149, 20 orbs of each kind
// in turn, then back to timer 1 with the call again 149 frames later.
TEST_F(SweeperRage, TheStreamCyclesThroughTheFourKinds) {
  boss().hp = 1999;
  boss().tick(player);
  ASSERT_EQ(boss().state, 6);
  EXPECT_EQ(boss().image, images("Image\\zanasaru.png")[1]);
  headless::clear_sound_log();
  std::map<int32_t, int> kinds;
  for (int32_t frame = 2; frame <= 151; ++frame) {
    for (const shot& s : think_once(boss())) {
      ++kinds[s.kind];
      EXPECT_GE(s.mode, 2);
      EXPECT_LE(s.mode, 5);
    }
    if (frame == 30) {
      EXPECT_EQ(boss().image, images("Image\\zanasaru.png")[4]);
    }
  }
  EXPECT_EQ(kinds, (std::map<int32_t, int>{{101, 20}, {102, 20}, {103, 20}, {104, 20}}));
  EXPECT_EQ(count_log("play Sound\\e_zanasaru1.wav"), 2) << "frames 2 and 151";
  EXPECT_EQ(boss().state_timer, 2);
}

// The fatal hit lands in the rage: the boss dies like any other, and the
// rage is not shown again nor the kill counted twice.
TEST_F(SweeperRage, TheRageEndsInDeath) {
  boss().hp = 1999;
  stage.update(player);
  ASSERT_EQ(boss().state, 6);
  stage.set_kill_count(0);
  headless::clear_sound_log();
  hit(5000);
  ASSERT_EQ(boss().hp, 0);
  for (int32_t frame = 0; frame < 60 && boss().alive == 1; ++frame) {
    boss().blink = 0;
    strike(boss(), 100);  // hits keep coming
    stage.update(player);
  }
  player.shots[0].reset();
  EXPECT_EQ(boss().alive, 0);
  EXPECT_EQ(boss().state, 10);
  EXPECT_EQ(stage.kill_count(), 1);
  EXPECT_EQ(count_log("play Sound\\e_cutin.wav"), 0);
}

}  // namespace
