// The last boss in the 700-wide final arena: the first form's script with
// its five cut-ins, never hit and ending itself without a kill; its rain,
// lasers, beams and bombing runs; the second form's choices, fury and
// final barrage, the slash that circles it (placed before its slot is
// given up), the waiting beams, the wind cone and the halo that draws
// random numbers.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <vector>

#include "enemies/duel_arena.h"
#include "enemies/godmari.h"
#include "enemies/godmari2.h"

namespace {

using angles::half_pi;
using angles::pi;
using angles::two_pi;

constexpr image_group sheet = images("Image\\godmari.png");

class LastBoss : public duel_arena {
 protected:
  void SetUp() override {
    duel_arena::SetUp();
    load_room(700);
    place_player(100, 420);
    shelter_player();
  }
  // The slot kept from a fire, for a test that looks at one shot.
  static int32_t slot_of(const ENEMY& e, int32_t kind) {
    for (std::size_t i = 0; i < e.shots.size(); ++i) {
      if (e.shots[i].kind == kind) return static_cast<int32_t>(i);
    }
    return -1;
  }
  // Thinks until the state timer reads t.
  void tick_until(ENEMY& e, int32_t t) {
    for (int32_t i = 0; i < 500 && e.state_timer != t; ++i) e.tick(player);
    ASSERT_EQ(e.state_timer, t);
  }
  // One think, reporting whether it showed a cut-in.
  bool tick_shows_cutin(ENEMY& e) {
    stage.modal_flag = 0;
    headless::clear_sound_log();
    e.tick(player);
    return stage.modal_flag == 1 && count_log("play Sound\\e_cutin.wav") == 1;
  }
};

TEST_F(LastBoss, ConstantTables) {
  const struct {
    const char* name;
    maker make;
    int32_t hp, power;
  } rows[] = {{"godmari", make<godmari>, 5000, 300}, {"godmari2", make<godmari2>, 4500, 30}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const auto e = row.make();
    EXPECT_EQ(e->max_hp, row.hp);
    EXPECT_EQ(e->width, 100);
    EXPECT_EQ(e->height, 100);
    EXPECT_EQ(e->power, row.power);
    EXPECT_EQ(e->shot_slots, 200);
    EXPECT_EQ(e->flying, 1);
    EXPECT_EQ(e->has_contact_shot, 0);
  }
}

// The whole first form as the stage runs it, with a strong shot of the
// player over it in every frame: its states with their lengths, the five
// portrait cut-ins at their frames, and its end, with no kill.
TEST_F(LastBoss, FirstFormRunsItsScriptUnhurtAndEndsItself) {
  const fielded e = field(make<godmari>, 500, 100, 0);
  std::vector<std::pair<int32_t, int32_t>> spans;  // the state after each frame, run-length
  std::vector<int32_t> cutin_frames;
  int32_t frame = 0;
  headless::clear_sound_log();
  while (e->alive == 1 && frame < 2000) {
    strike(*e, 100000);
    stage.update(player);
    ++frame;
    if (stage.modal_flag == 1) cutin_frames.push_back(frame);
    if (spans.empty() || spans.back().first != e->state) spans.emplace_back(e->state, 0);
    ++spans.back().second;
    if (e->state != 10) {
      ASSERT_EQ(e->hp, frame < 1141 ? 5000 : 0) << "frame " << frame;
    }
  }
  // The frame that ends a state already shows the next one; the script's
  // last frame leaves 0 hit points in state 5, and the next think vanishes.
  const std::vector<std::pair<int32_t, int32_t>> want{
      {0, 30}, {2, 350}, {3, 110}, {4, 200}, {5, 451}, {10, 29}};
  EXPECT_EQ(spans, want);
  EXPECT_EQ(frame, 31 + 350 + 110 + 200 + 450 + 29);
  EXPECT_EQ(cutin_frames, (std::vector<int32_t>{32, 382, 492, 751, 1141}));
  EXPECT_EQ(count_log("play Sound\\e_cutin.wav"), 5);
  EXPECT_EQ(count_log("play Sound\\e_bom.wav"), 50 + 4) << "the rain's and the lasers'";
  EXPECT_EQ(count_log("play Sound\\nochi00.wav"), 0);
  EXPECT_EQ(stage.kill_count(), 0);
}

// Two drops a frame in each band of the rain but its ten-frame gap, one
// in the top row and one in the band's own, each jittered by up to 8 px.
TEST_F(LastBoss, FireRainSweepsAcrossAndBack) {
  const struct {
    int32_t t, sweep_x, row_y;  // row_y 0: the gap
  } rows[] = {{55, 61, 86},  {60, 0, 0},    {105, 581, 81}, {110, 0, 0}, {155, 61, 76},
              {160, 0, 0},   {205, 61, 66}, {240, 0, 0},    {255, 581, 61}, {290, 0, 0},
              {300, 0, 0}};
  for (const auto& row : rows) {
    SCOPED_TRACE(::testing::Message() << "frame " << row.t);
    const fielded e = field(make<godmari>, 500, 100, 0);
    e->state = 2;
    e->state_timer = row.t - 1;
    rewind_random();
    std::array<int32_t, 4> r{};
    for (int32_t& draw : r) draw = random_up_to(8);
    rewind_random();
    headless::clear_sound_log();
    const std::vector<shot> v = tick_fired(*e);
    EXPECT_EQ(count_log("play Sound\\e_bom.wav"), row.t % 5 == 0 && row.t < 300 ? 1 : 0);
    if (row.row_y == 0) {
      EXPECT_TRUE(v.empty());
      continue;
    }
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0].kind, 5);
    EXPECT_EQ(v[0].x, row.sweep_x + r[1]);
    EXPECT_EQ(v[0].y, 96 + r[0]);
    EXPECT_EQ(v[1].x, row.sweep_x + r[3]);
    EXPECT_EQ(v[1].y, row.row_y + r[2]);
    EXPECT_EQ(v[0].angle, half_pi);
    EXPECT_EQ(v[0].power, 300);
  }
}

TEST_F(LastBoss, LasersAndCrossingBeamsAtTheirFrames) {
  struct want_shot {
    int32_t kind, x, y;
    double angle;
  };
  const struct {
    int32_t state, t;
    std::vector<want_shot> shots;
  } rows[] = {
      {3, 20, {{21, -200, 200, 1}, {21, 650, 300, 0}, {21, -200, 400, 1}}},
      {3, 67, {{21, 650, -50, 0}, {21, -200, 50, 1}, {21, 650, 150, 0}, {21, -200, 250, 1}}},
      {3, 21, {}},
      {4, 5, {{43, 0, 0, half_pi - 5 * pi / 120}, {43, 620, 0, half_pi}}},
      {4, 35, {{43, 15, 0, pi / 4}, {43, 620, 0, half_pi + 5 * pi / 360}}},
      {4, 125, {{43, 270, 0, pi / 4 - 5 * pi / 120}, {43, 620, 0, 3 * pi / 4 + 0.05}}},
      {4, 126, {}},
      {4, 150, {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(::testing::Message() << "state " << row.state << " frame " << row.t);
    const fielded e = field(make<godmari>, 500, 100, 0);
    e->state = row.state;
    e->state_timer = row.t - 1;
    const std::vector<shot> v = tick_fired(*e);
    ASSERT_EQ(v.size(), row.shots.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
      EXPECT_EQ(v[i].kind, row.shots[i].kind);
      EXPECT_EQ(v[i].x, row.shots[i].x);
      EXPECT_EQ(v[i].y, row.shots[i].y);
      EXPECT_NEAR(v[i].angle, row.shots[i].angle, 1e-12);
    }
  }
}

// Three runs over the three sites: a target sign, a bomb 30 frames later,
// and 40 frames after that a spiral of 125 bombs widening from 260 px.
TEST_F(LastBoss, FirstFormBombsTheThreeSites) {
  const fielded e = field(make<godmari>, 100, 100, 0);
  e->set_shot_slots(1000);  // every bomb of the runs
  const int32_t start_x = e->x;
  const state_run run = run_state(*e, 5);
  EXPECT_EQ(run.frames, 450 + 1) << "its hit points 0 at 450, vanishing from the next think";
  EXPECT_EQ(e->hp, 0);
  EXPECT_EQ(e->x, start_x + 5 * 59) << "it flies 5 px a frame for 59 frames";
  EXPECT_EQ(count_kind(run.shots, 119), 3);
  EXPECT_EQ(count_kind(run.shots, 36), 3 * (1 + 125));
  const std::array<std::array<int32_t, 4>, 3> sites{
      {{250, 450, 100, 300}, {550, 450, 400, 300}, {325, 225, 175, 75}}};
  std::size_t i = 0;
  for (const auto& site : sites) {
    SCOPED_TRACE(::testing::Message() << "site at " << site[0] << ", " << site[1]);
    ASSERT_LE(i + 127, run.shots.size());
    EXPECT_EQ(run.shots[i].kind, 119);
    EXPECT_EQ(run.shots[i].x, site[0]);
    EXPECT_EQ(run.shots[i].y, site[1]);
    EXPECT_EQ(run.shots[i + 1].kind, 36);
    EXPECT_EQ(run.shots[i + 1].x, site[2]);
    EXPECT_EQ(run.shots[i + 1].y, site[3]);
    EXPECT_EQ(run.shots[i + 1].power, 300);
    EXPECT_EQ(run.shots[i + 2].x, site[2] + 260) << "the spiral's first bomb";
    EXPECT_EQ(run.shots[i + 2].y, site[3]);
    for (const int32_t n : {1, 7, 124}) {
      const double a = n * two_pi / 20;
      EXPECT_EQ(run.shots[i + 2 + n].x, static_cast<int32_t>(site[2] + std::cos(a) * (3 * n + 260)));
      EXPECT_EQ(run.shots[i + 2 + n].y, static_cast<int32_t>(site[3] + std::sin(a) * (3 * n + 260)));
    }
    i += 127;
  }
  // Runs at 90, 210, 330; spirals in the even frames from 160, 280, 400.
  EXPECT_EQ(run.fire_frames.front(), 90);
  EXPECT_EQ(run.fire_frames[1], 120);
  EXPECT_EQ(run.fire_frames[2], 160);
  EXPECT_EQ(run.fire_frames.back(), 448);
}

// The second form's choice after its drift, by the draw; in the fury and
// below 1500 hit points every choice is the final barrage.
TEST_F(LastBoss, SecondFormChoosesByItsDraw) {
  const std::array<int32_t, 13> calm{2, 2, 3, 3, 4, 4, 5, 5, 8, 8, 11, 11, 9};
  const std::array<int32_t, 13> fury{2, 2, 6, 6, 7, 7, 4, 4, 8, 8, 11, 11, 9};
  const struct {
    const char* name;
    int32_t hp, last_drift_frame;
    const std::array<int32_t, 13>* states;
  } forms[] = {{"calm", 2500, 40, &calm}, {"fury", 1500, 25, &fury}, {"barrage", 1499, 25, nullptr}};
  for (const auto& form : forms) {
    for (int32_t r = 0; r <= 12; ++r) {
      SCOPED_TRACE(::testing::Message() << form.name << " draw " << r);
      const fielded e = field(make<godmari2>, 300, 200, 0);
      e->hp = form.hp;
      e->power = 40;  // the fury already begun
      e->state = 1;
      e->state_timer = form.last_drift_frame;
      e->param_a = 3;
      e->param_b = 7;
      skip_draws(draws_before(12, [&](int32_t d) { return d == r; }));
      e->tick(player);
      EXPECT_EQ(e->state, form.states != nullptr ? (*form.states)[static_cast<std::size_t>(r)] : 12);
      EXPECT_EQ(e->state_timer, 0);
      if (form.states == nullptr) {
        EXPECT_EQ(e->param_a, 0);
        EXPECT_EQ(e->param_b, 0);
      }
    }
  }
}

// Its heading: a step of -7 to -2 or 3 to 7 px by one draw, which it
// drifts for 41 frames; the fury's drift is twice as fast and 26 long.
TEST_F(LastBoss, SecondFormDriftsByItsHeading) {
  for (const bool in_fury : {false, true}) {
    SCOPED_TRACE(in_fury ? "fury" : "calm");
    const fielded e = field(make<godmari2>, 300, 200, 0);
    if (in_fury) {
      e->hp = 2000;
      e->power = 40;
    }
    rewind_random();
    int32_t step = (50 - random_up_to(100)) / 10;
    step += step > 0 ? 2 : -2;
    rewind_random();
    e->tick(player);
    ASSERT_EQ(e->state, 1);
    EXPECT_EQ(e->param_a, step);
    EXPECT_EQ(e->facing, step > 0 ? 1 : 0);
    e->tick(player);
    EXPECT_EQ(e->x, 300 + step * (in_fury ? 2 : 1));
    int32_t frames = 1;
    while (e->state == 1 && frames < 100) {
      e->tick(player);
      ++frames;
    }
    EXPECT_EQ(frames, in_fury ? 26 : 41);
  }
}

TEST_F(LastBoss, FuryBeginsOnceBelow2500) {
  for (const int32_t hp : {2500, 2499}) {
    SCOPED_TRACE(::testing::Message() << "hp " << hp);
    const fielded e = field(make<godmari2>, 300, 200, 0);
    e->tick(player);  // the heading
    e->hp = hp;
    stage.redden_request = 0;
    const bool first = tick_shows_cutin(*e);
    const bool second = tick_shows_cutin(*e);
    EXPECT_EQ(first, hp < 2500);
    EXPECT_FALSE(second);
    EXPECT_EQ(e->power, hp < 2500 ? 40 : 30);
    EXPECT_EQ(stage.redden_request, hp < 2500 ? 1 : 0);
  }
}

// Each attack from its first frame: what it fires and how long it lasts.
TEST_F(LastBoss, SecondFormAttacksFireTheirShots) {
  const struct {
    const char* name;
    int32_t state, hp;
    std::map<int32_t, int32_t> kinds;
    int32_t frames, power_of_first;
  } rows[] = {
      {"dash slash, its timer jumping from 21 to 50", 2, 4500, {{37, 1}}, 79, 45},
      {"beams", 3, 4500, {{83, 16}}, 100, 30},
      {"retreat and spray", 4, 4500, {{43, 18}}, 111, 7},
      {"shots from above", 5, 4500, {{43, 4}, {31, 1}}, 91, 30},
      {"quick beams", 6, 2000, {{83, 16}}, 80, 40},
      {"quick shots from above", 7, 2000, {{43, 6}, {31, 1}}, 61, 40},
      {"wind cone", 8, 4500, {{77, 1}, {10, 15}}, 50, 30},
      {"bombs", 9, 4500, {{119, 1}, {36, 126}}, 240, 30},
      {"dive and bounce", 11, 4500, {{71, 116}}, 141, 30},
      {"slash in the fury", 2, 2000, {{37, 1}}, 79, 60},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const fielded e = field(make<godmari2>, 300, 200, 0);
    e->set_shot_slots(1000);
    e->hp = row.hp;
    if (row.hp < 2500) e->power = 40;
    const state_run run = run_state(*e, row.state);
    EXPECT_EQ(run.frames, row.frames);
    EXPECT_EQ(run.next_state, 0);
    std::map<int32_t, int32_t> kinds;
    for (const shot& s : run.shots) ++kinds[s.kind];
    EXPECT_EQ(kinds, row.kinds);
    ASSERT_FALSE(run.shots.empty());
    EXPECT_EQ(run.shots.front().power, row.power_of_first);
  }
}

// The slash circles the body from frame 68 to 87, clockwise facing right;
// at 87 it is placed before param_b takes the step back to height 200, so
// the step is never taken for a slot; a slot that no longer holds the
// slash is left alone.
TEST_F(LastBoss, DashSlashCirclesAndGivesUpItsSlotInOrder) {
  for (const int32_t facing : {1, 0}) {
    SCOPED_TRACE(facing == 1 ? "facing right" : "facing left");
    place_player(facing == 1 ? 600 : 20, 220);
    const fielded e = field(make<godmari2>, 300, 200, 0);
    e->state = 2;
    tick_until(*e, 67);
    ASSERT_EQ(e->facing, facing);
    e->tick(player);  // 68
    const int32_t slot = e->param_b;
    ASSERT_EQ(slot, slot_of(*e, 37));
    const auto placed = [&](int32_t t) {
      const double turn = (t - 68) * two_pi / 18;
      const double theta = facing == 1 ? turn : pi - turn;
      return std::pair<double, double>{centre_x(*e) + std::cos(theta) * 125 - 75,
                                       centre_y(*e) + std::sin(theta) * 125 - 75};
    };
    const double start_x = e->shots[slot].x;
    EXPECT_NEAR(start_x, facing == 1 ? centre_x(*e) + 50 : centre_x(*e) - 200, 1e-6);
    EXPECT_NEAR(e->shots[slot].y, centre_y(*e) - 75, 1e-6);
    tick_until(*e, 72);
    // Down its own side first: clockwise on the right, counter-clockwise on the left.
    EXPECT_GT(e->shots[slot].y, centre_y(*e) - 75 + 100);
    if (facing == 1) {
      EXPECT_LT(e->shots[slot].x, start_x);
    } else {
      EXPECT_GT(e->shots[slot].x, start_x);
    }
    EXPECT_NEAR(e->shots[slot].x, placed(72).first, 1e-9);
    tick_until(*e, 86);

    // A decoy in the slot that the step back to height 200 will give.
    e->y = 200 - 20 * 3;
    const int32_t decoy = 3;
    ASSERT_NE(decoy, slot);
    e->shots[decoy] = test_shot(5, 1, 1, 25, 10);
    e->tick(player);  // 87
    EXPECT_NEAR(e->shots[slot].x, placed(87).first, 1e-9);
    EXPECT_NEAR(e->shots[slot].y, placed(87).second, 1e-9);
    EXPECT_EQ(e->shots[decoy].x, 1);
    EXPECT_EQ(e->shots[decoy].y, 1);
    EXPECT_EQ(e->param_b, 3) << "the step back, in 20 frames";
    tick_until(*e, 107);
    e->tick(player);  // 108
    EXPECT_EQ(e->y, 200);
    EXPECT_EQ(e->state, 0);
    EXPECT_EQ(e->shots[decoy].x, 1);
  }
  {
    SCOPED_TRACE("the slash's slot taken by another shot");
    const fielded e = field(make<godmari2>, 300, 200, 0);
    e->state = 2;
    tick_until(*e, 70);
    const int32_t slot = e->param_b;
    e->shots[slot] = test_shot(5, 1, 1, 25, 10);
    e->tick(player);
    EXPECT_EQ(e->shots[slot].x, 1);
  }
  {
    SCOPED_TRACE("no slot free for the slash");
    const fielded e = field(make<godmari2>, 300, 200, 0);
    for (shot& s : e->shots) s = test_shot(5, 1, 1, 25, 10);
    e->state = 2;
    tick_until(*e, 87);
    EXPECT_EQ(e->state, 2);
    for (const shot& s : e->shots) EXPECT_EQ(s.x, 1);
  }
}

// At frame 70 every waiting beam that can hit flies; a beam shown but
// inactive keeps waiting.
TEST_F(LastBoss, WaitingBeamsFlyTogether) {
  const fielded e = field(make<godmari2>, 300, 200, 0);
  e->state = 3;
  shot held = test_shot(83, 5, 5, 30, 10);
  held.active = 0;
  held.age = 5;
  e->shots[199] = held;
  for (int32_t t = 1; t <= 69; ++t) stage.update(player);
  ASSERT_EQ(shots_of_kind(*e, 83), 17);
  for (const shot& s : e->shots) {
    if (s.kind == 83) {
      EXPECT_LT(s.age, 90);
    }
  }
  headless::clear_sound_log();
  stage.update(player);  // 70
  EXPECT_EQ(count_log("play Sound\\e_mari.wav"), 1);
  for (std::size_t i = 0; i < e->shots.size(); ++i) {
    const shot& s = e->shots[i];
    if (s.kind != 83) continue;
    if (i == 199) {
      EXPECT_LT(s.age, 90);
    } else {
      EXPECT_EQ(s.age, 91);
    }
  }
}

// The cone's blasts fall towards the facing side, 22.5 degrees either way,
// 36 in the fury; the wind that opened it is ended at 40 while its slot
// still holds it.
TEST_F(LastBoss, WindConeSpreadsAndEndsItsWind) {
  for (const bool in_fury : {false, true}) {
    SCOPED_TRACE(in_fury ? "fury" : "calm");
    place_player(600, 420);
    const fielded e = field(make<godmari2>, 300, 200, 0);
    if (in_fury) e->power = 40;
    const state_run run = run_state(*e, 8);
    const double centre = 3 * pi / 4 - half_pi;  // facing right
    const double spread = in_fury ? pi / 5 : pi / 8;
    for (const shot& s : run.shots) {
      if (s.kind != 10) continue;
      EXPECT_GE(s.angle, centre - spread - 1e-12);
      EXPECT_LE(s.angle, centre + spread + 1e-12);
      EXPECT_GE(s.x, centre_x(*e) - 35);
      EXPECT_LE(s.x, centre_x(*e) - 5);
    }
    EXPECT_EQ(shots_of_kind(*e, 77), 0) << "the wind ended at 40";
    EXPECT_EQ(e->param_a, 0);
  }
  {
    SCOPED_TRACE("the wind's slot taken by another shot");
    const fielded e = field(make<godmari2>, 300, 200, 0);
    e->state = 8;
    for (int32_t t = 1; t <= 39; ++t) e->tick(player);
    const int32_t slot = e->param_a;
    ASSERT_EQ(e->shots[slot].kind, 77);
    e->shots[slot] = test_shot(5, 1, 1, 25, 10);
    e->tick(player);  // 40
    EXPECT_EQ(e->shots[slot].kind, 5);
  }
}

// The bombing state draws its site at 60, and its spiral starts from the
// centre of the spiral even though param_a held the drift's step.
TEST_F(LastBoss, SecondFormBombsADrawnSite) {
  const std::array<std::array<int32_t, 4>, 3> sites{
      {{250, 450, 100, 300}, {550, 450, 400, 300}, {325, 225, 175, 75}}};
  const fielded e = field(make<godmari2>, 300, 200, 0);
  e->set_shot_slots(1000);
  e->param_a = 5;  // the heading's step
  e->state = 9;
  for (int32_t t = 1; t <= 59; ++t) e->tick(player);
  rewind_random();
  const int32_t site = random_up_to(2);
  rewind_random();
  EXPECT_TRUE(tick_shows_cutin(*e));  // 60
  EXPECT_EQ(e->param_b, site);
  std::vector<shot> fired;
  for (int32_t t = 61; t <= 160; ++t) {
    const std::vector<shot> v = tick_fired(*e);
    fired.insert(fired.end(), v.begin(), v.end());
  }
  ASSERT_EQ(fired.size(), 2u + 5u);
  EXPECT_EQ(fired[0].kind, 119);
  EXPECT_EQ(fired[0].x, sites[site][0]);
  EXPECT_EQ(fired[1].x, sites[site][2]);
  EXPECT_EQ(fired[1].power, 60);
  EXPECT_EQ(fired[2].x, sites[site][2] + 260);
  EXPECT_EQ(fired[2].y, sites[site][3]);
  EXPECT_EQ(e->param_a, 5) << "five bombs laid";
}

// The barrage's first run aims at site (3 + draw) mod 3 and loops back to
// 81 while param_b is below 15; from 15 the run ends in the wind blast.
TEST_F(LastBoss, FinalBarrageLoopsUntilItsWindBlast) {
  const std::array<int32_t, 3> target_x{250, 550, 325};
  {
    const fielded e = field(make<godmari2>, 300, 200, 0);
    e->set_shot_slots(1000);
    e->state = 12;
    rewind_random();
    const int32_t r = random_up_to(2);
    rewind_random();
    const state_run first_part = [&] {
      state_run run;
      for (int32_t t = 1; t <= 90; ++t) {
        const std::vector<shot> v = tick_fired(*e);
        run.shots.insert(run.shots.end(), v.begin(), v.end());
      }
      return run;
    }();
    ASSERT_EQ(first_part.shots.size(), 1u);
    EXPECT_EQ(first_part.shots[0].x, target_x[(3 + r) % 3]);
    EXPECT_EQ(e->param_b, 3 + r);
    for (int32_t t = 91; t <= 210; ++t) e->tick(player);
    EXPECT_EQ(e->state_timer, 80) << "the next run from 81";
    EXPECT_EQ(shots_of_kind(*e, 77), 0);
  }
  {
    const fielded e = field(make<godmari2>, 300, 200, 0);
    e->set_shot_slots(1000);
    e->state = 12;
    e->state_timer = 89;
    e->param_b = 14;
    for (int32_t t = 90; t <= 209; ++t) e->tick(player);
    ASSERT_GE(e->param_b, 16);
    headless::clear_sound_log();
    const state_run rest = [&] {
      state_run run;
      for (int32_t t = 210; t <= 360; ++t) {
        const std::vector<shot> v = tick_fired(*e);
        run.shots.insert(run.shots.end(), v.begin(), v.end());
      }
      return run;
    }();
    EXPECT_EQ(count_kind(rest.shots, 77), 1);
    EXPECT_EQ(count_kind(rest.shots, 10), 3 * 14);
    EXPECT_EQ(count_log("play Sound\\bmimi00.wav"), 14);
    EXPECT_EQ(e->state, 12);
    EXPECT_EQ(e->state_timer, 80);
    EXPECT_EQ(e->param_b, 0);
  }
}

TEST_F(LastBoss, SecondFormVanishesWithItsKill) {
  headless::clear_sound_log();
  const fielded e = field(make<godmari2>, 300, 200, 0);
  stage.update(player);
  strike(*e, e->max_hp);
  stage.update(player);
  ASSERT_EQ(e->hp, 0);
  EXPECT_EQ(stage.kill_count(), 1);
  player.shots[0].reset();
  int32_t frames = 0;
  while (e->alive == 1 && frames < 100) {
    stage.update(player);
    ++frames;
    EXPECT_EQ(e->image, blank_image()) << "dying frame " << frames;
  }
  EXPECT_EQ(frames, 29);
  EXPECT_EQ(count_log("play Sound\\nochi00.wav"), 0);
  EXPECT_EQ(stage.kill_count(), 1);
}

// The fury's halo takes five random numbers for each of its 30 copies
// whenever the boss is drawn; outside the fury the drawing takes none.
TEST_F(LastBoss, FuryHaloDrawsRandomNumbers) {
  rewind_random();
  std::vector<int32_t> sequence(152);
  for (int32_t& n : sequence) n = random_up_to(1000);
  for (const bool in_fury : {false, true}) {
    SCOPED_TRACE(in_fury ? "fury" : "calm");
    const fielded e = field(make<godmari2>, 300, 200, 0);
    e->image = sheet[0];
    if (in_fury) e->power = 40;
    rewind_random();
    e->draw();
    EXPECT_EQ(random_up_to(1000), sequence[in_fury ? 150 : 0]);
  }
}

}  // namespace
