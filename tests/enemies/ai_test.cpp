// The ai duelists in a boss arena: their constants, the choice that never
// repeats an attack, the volleys of each attack by kind, count and frame,
// the drift and the hanging rain, the fixed cycles of ai4 and ai5 with
// ai4's wounds, their silent dying (ai5's blank last frames), and the
// drawings that draw their shots once more.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "enemies/ai1.h"
#include "enemies/ai2.h"
#include "enemies/ai4.h"
#include "enemies/ai5.h"
#include "enemies/duel_arena.h"
#include "enemies/godmari.h"
#include "enemies/godmari2.h"
#include "enemies/ningenking2.h"
#include "enemies/ningenking3.h"

namespace {

using angles::half_pi;
using angles::pi;
using angles::three_half_pi;
using angles::two_pi;

constexpr int32_t standing = 450 - 200;  // a 200-tall body on the arena's floor
constexpr image_group ai1_sheet = images("Image\\ai1.png");
constexpr image_group ai2_sheet = images("Image\\ai2.png");
constexpr image_group ai3_sheet = images("Image\\ai3.png");

class AiDuelists : public duel_arena {
 protected:
  void SetUp() override {
    duel_arena::SetUp();
    place_player(40, 120);
    shelter_player();
  }
  // A boss on the floor; land() it before its first think.
  fielded stand(maker make_enemy) { return field(make_enemy, 220, standing); }
  void land(ENEMY& e) {
    e.tick(player);
    ASSERT_EQ(e.grounded, 1);
  }
  double aim(const ENEMY& e) const { return aim_from(centre_x(e), centre_y(e), player); }
};

TEST_F(AiDuelists, ConstantTables) {
  const struct {
    const char* name;
    maker make;
    int32_t hp, shots;
  } rows[] = {
      {"ai1", make<ai1>, 4000, 200},
      {"ai2", make<ai2>, 5000, 500},
      {"ai4", make<ai4>, 2000, 500},
      {"ai5", make<ai5>, 4000, 500},
  };
  std::array<int32_t, ENEMY::affinity_count> normal{};
  normal.fill(ENEMY::normal);
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const auto e = row.make();
    EXPECT_EQ(e->max_hp, row.hp);
    EXPECT_EQ(e->width, 200);
    EXPECT_EQ(e->height, 200);
    EXPECT_EQ(e->power, 30);
    EXPECT_EQ(e->shot_slots, row.shots);
    EXPECT_EQ(e->element, 0);
    EXPECT_EQ(e->flying, 0);
    EXPECT_EQ(e->has_contact_shot, 0);
    EXPECT_EQ(e->affinity, normal);
  }
}

// The draw's band picks the attack unless it was the last one, which
// gives way to the next band: no attack follows itself.
TEST_F(AiDuelists, AttackChoiceNeverRepeatsTheLastAttack) {
  const struct {
    int32_t last, from, to, chosen;
  } rows[] = {
      {0, 0, 249, 2},      {2, 0, 249, 3},     {3, 250, 499, 4},   {4, 500, 749, 5},
      {5, 750, 999, 6},    {0, 1000, 1250, 6}, {6, 1000, 1250, 2}, {6, 750, 999, 5},
  };
  for (const maker make_enemy : {make<ai1>, make<ai2>}) {
    for (const auto& row : rows) {
      SCOPED_TRACE(::testing::Message() << "last " << row.last << " draw " << row.from << "-" << row.to);
      const fielded e = stand(make_enemy);
      land(*e);
      e->state = 1;
      e->param_b = row.last;
      const int32_t skip =
          draws_before(1250, [&](int32_t r) { return r >= row.from && r <= row.to; });
      skip_draws(skip);
      e->tick(player);
      EXPECT_GE(e->scratch, row.from);
      EXPECT_LE(e->scratch, row.to);
      EXPECT_EQ(e->state, row.chosen);
      EXPECT_EQ(e->param_b, row.chosen);
      EXPECT_EQ(e->state_timer, 0);
    }
  }
}

TEST_F(AiDuelists, FreshlySpawnedTheyChooseBeforeLanding) {
  const fielded e = field(make<ai1>, 220, 0);
  e->tick(player);
  EXPECT_GE(e->state, 2);
  EXPECT_EQ(e->grounded, 0);
}

// Each attack of ai1 and ai2 from its first frame: what it fires, when,
// with how many cast sounds, and how long it lasts.
TEST_F(AiDuelists, AttacksFireTheirVolleys) {
  const struct {
    const char* name;
    maker make;
    int32_t state, hp, kind, shots, first, last, casts, frames, next;
  } rows[] = {
      {"ai1 dash", make<ai1>, 2, 4000, 0, 0, 0, 0, 0, 41, 1},
      {"ai1 cross", make<ai1>, 3, 4000, 51, 40, 105, 240, 10, 240, 1},
      {"ai2 ring", make<ai2>, 3, 5000, 51, 70, 105, 240, 10, 240, 1},
      {"ai1 fans", make<ai1>, 4, 4000, 51, 150, 102, 189, 1, 190, 1},
      {"ai2 fans both ways", make<ai2>, 4, 5000, 51, 300, 102, 189, 1, 190, 1},
      {"ai1 leap ring", make<ai1>, 5, 4000, 51, 12, 70, 70, 0, 100, 1},
      {"ai2 leap spray", make<ai2>, 5, 2500, 82, 21, 70, 70, 1, 180, 1},
      {"ai2 leap sprays hurt", make<ai2>, 5, 2499, 82, 41, 70, 100, 2, 180, 1},
      {"ai1 rain", make<ai1>, 6, 2000, 24, 1, 50, 50, 0, 100, 1},
      {"ai1 rain below half", make<ai1>, 6, 1999, 24, 2, 50, 70, 0, 100, 1},
      {"ai1 rain below a quarter", make<ai1>, 6, 999, 24, 3, 50, 90, 0, 100, 1},
      {"ai2 rain", make<ai2>, 6, 2500, 24, 2, 50, 70, 0, 100, 1},
      {"ai2 rain below half", make<ai2>, 6, 2499, 24, 3, 50, 90, 0, 100, 1},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const fielded e = stand(row.make);
    land(*e);
    e->hp = row.hp;
    const state_run run = run_state(*e, row.state);
    EXPECT_EQ(run.frames, row.frames);
    EXPECT_EQ(run.next_state, row.next);
    EXPECT_EQ(count_kind(run.shots, row.kind), row.shots);
    EXPECT_EQ(static_cast<int32_t>(run.shots.size()), row.shots) << "no other kind";
    EXPECT_EQ(run.casts, row.casts);
    if (row.shots > 0) {
      EXPECT_EQ(run.fire_frames.front(), row.first);
      EXPECT_EQ(run.fire_frames.back(), row.last);
    }
  }
}

TEST_F(AiDuelists, VolleysLeaveTheCentreAtTheirAngles) {
  {
    SCOPED_TRACE("ai1's cross at frame 105: a quarter turn apart from the aim");
    const fielded e = stand(make<ai1>);
    land(*e);
    e->state = 3;
    e->state_timer = 104;
    const std::vector<shot> v = tick_fired(*e);
    ASSERT_EQ(v.size(), 4u);
    for (int32_t k = 0; k < 4; ++k) {
      EXPECT_NEAR(v[k].angle, aim(*e) + k * half_pi, 1e-12);
      EXPECT_EQ(v[k].x, centre_x(*e) - 10);
      EXPECT_EQ(v[k].y, centre_y(*e) - 10);
      EXPECT_EQ(v[k].power, 30);
    }
  }
  {
    SCOPED_TRACE("ai2's fans around the aim and behind it, from the centre less 15");
    const fielded e = stand(make<ai2>);
    land(*e);
    e->state = 4;
    e->state_timer = 101;
    const std::vector<shot> v = tick_fired(*e);
    ASSERT_EQ(v.size(), 10u);
    const double a = aim(*e);
    const std::array<double, 10> want{a,      a + pi / 26,      a - pi / 26,      a + pi / 13,
                                      a - pi / 13, a + pi,       a + pi + pi / 26, a + pi - pi / 26,
                                      a + pi + pi / 13, a + pi - pi / 13};
    for (std::size_t k = 0; k < want.size(); ++k) {
      EXPECT_NEAR(v[k].angle, want[k], 1e-12) << k;
      EXPECT_EQ(v[k].x, centre_x(*e) - 15);
    }
  }
  {
    SCOPED_TRACE("ai2's spray and half-spray: sideways speeds in steps of 3");
    const fielded e = stand(make<ai2>);
    land(*e);
    e->hp = 100;
    e->state = 5;
    e->state_timer = 69;
    const std::vector<shot> spray = tick_fired(*e);
    ASSERT_EQ(spray.size(), 21u);
    EXPECT_EQ(spray[0].angle, 0.0);
    for (int32_t k = 0; k < 10; ++k) {
      EXPECT_EQ(spray[1 + 2 * k].angle, 3.0 * k);
      EXPECT_EQ(spray[2 + 2 * k].angle, -3.0 * k);
    }
    EXPECT_EQ(spray[0].x, centre_x(*e) - 10);
    EXPECT_EQ(spray[0].y, centre_y(*e) - 10);
    EXPECT_EQ(spray[0].mode, 0);
    for (int32_t t = 71; t < 100; ++t) e->tick(player);
    const std::vector<shot> half = tick_fired(*e);
    ASSERT_EQ(half.size(), 20u);
    for (int32_t k = 0; k < 10; ++k) {
      EXPECT_EQ(half[2 * k].angle, 3.0 * k + 1.5);
      EXPECT_EQ(half[2 * k + 1].angle, -3.0 * k + 1.5);
    }
    EXPECT_EQ(half[0].y, centre_y(*e) + 40);
  }
  {
    SCOPED_TRACE("a strike lands around the player, its y offset drawn first");
    const fielded e = stand(make<ai1>);
    land(*e);
    e->state = 6;
    e->state_timer = 49;
    rewind_random();
    const int32_t r2 = random_up_to(200);
    const int32_t r1 = random_up_to(200);
    rewind_random();
    const std::vector<shot> v = tick_fired(*e);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].kind, 24);
    EXPECT_EQ(v[0].x, player.x - 200 + r1);
    EXPECT_EQ(v[0].y, player.y - 200 + r2);
    EXPECT_EQ(v[0].angle, 0.0);
  }
}

// In the air they drift 2 px a frame, turning at walls, except while
// rising for the rain, which hangs in the air for 65 frames.
TEST_F(AiDuelists, DriftInTheAirButHangDuringTheRain) {
  {
    const fielded e = field(make<ai1>, 200, 100);
    e->state = 4;
    e->param_a = 1;
    e->tick(player);
    EXPECT_EQ(e->x, 202);
    e->x = 439;  // 1 px from the right wall
    e->tick(player);
    EXPECT_EQ(e->x, 440);
    EXPECT_EQ(e->param_a, 0) << "turned by the wall";
    e->tick(player);
    EXPECT_EQ(e->x, 438);
  }
  {
    const fielded e = field(make<ai1>, 200, 100);
    e->state = 6;
    e->param_a = 1;
    for (int32_t t = 1; t <= 65; ++t) {
      e->tick(player);
      EXPECT_EQ(e->x, 200) << "no drift at frame " << t;
    }
    EXPECT_EQ(e->y, 100 - 2 * 29) << "rose 2 px a frame for 29 frames, then hung";
    e->tick(player);
    EXPECT_EQ(e->y, 100 - 2 * 29 + 1) << "falling from frame 66";
  }
}

// The states a boss passes through from its spawn by its own thinks, with
// their frames; each state's volleys are cleared at its end.
std::vector<std::pair<int32_t, int32_t>> cycle(ENEMY& e, deer& player, int32_t ticks) {
  std::vector<std::pair<int32_t, int32_t>> spans;
  int32_t frames = 0;
  int32_t in = e.state <= 1 ? 1 : e.state;
  for (int32_t i = 0; i < ticks; ++i) {
    e.tick(player);
    ++frames;
    const int32_t now = e.state <= 1 ? 1 : e.state;
    if (now != in) {
      spans.emplace_back(in, frames);
      for (shot& s : e.shots) s.reset();  // room for the next state's volleys
      in = now;
      frames = 0;
    }
  }
  return spans;
}

// One full cycle of ai4 as the stage runs it: each state's length and its
// cast sounds in the log.
TEST_F(AiDuelists, Ai4RunsItsFixedCycle) {
  const fielded e = field(make<ai4>, 220, standing);
  std::vector<std::tuple<int32_t, int32_t, int32_t>> seen;  // state, frames, casts
  int32_t in = 1;
  int32_t frames = 0;
  headless::clear_sound_log();
  for (int32_t frame = 0; frame < 41 + 240 + 190 + 180 + 190 + 100 + 190 + 91 + 41; ++frame) {
    stage.update(player);
    ++frames;
    const int32_t now = e->state <= 1 ? 1 : e->state;
    if (now != in) {
      seen.emplace_back(in, frames, count_log("play Sound\\bmimi01.wav"));
      headless::clear_sound_log();
      in = now;
      frames = 0;
    }
  }
  const std::vector<std::tuple<int32_t, int32_t, int32_t>> want{
      {1, 41, 0},  {2, 240, 10}, {3, 190, 1}, {4, 180, 1}, {5, 190, 1},
      {6, 100, 0}, {7, 190, 1},  {8, 91, 0},  {1, 41, 0}};
  EXPECT_EQ(seen, want);
  EXPECT_EQ(e->state, 2);
  EXPECT_EQ(e->hp, 2000);
}

TEST_F(AiDuelists, Ai4SweepsTurnFromTheirStartAngles) {
  const struct {
    int32_t state;
    std::vector<double> first_volley;  // at frame 102
    int32_t casts;
  } rows[] = {
      {3, {pi / 90, pi / 90 + pi}, 1},
      {5, {pi / 90 + half_pi, pi / 90 + half_pi + pi}, 1},
      {7, {pi / 90 + half_pi, pi / 90 + half_pi + pi, pi / 90 + pi, pi / 90 + half_pi + three_half_pi}, 1},
      {8, {half_pi - pi / 90, half_pi - pi / 90 + pi, pi - pi / 90, half_pi - pi / 90 + three_half_pi}, 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(::testing::Message() << "state " << row.state);
    const fielded e = stand(make<ai4>);
    land(*e);
    const state_run run = run_state(*e, row.state);
    EXPECT_EQ(run.casts, row.casts);
    // State 8 winds up for a single frame and so fires from its third.
    EXPECT_EQ(run.fire_frames.front(), row.state == 8 ? 3 : 102);
    EXPECT_EQ(run.fire_frames.size(), 30u);
    ASSERT_GE(run.shots.size(), row.first_volley.size());
    for (std::size_t k = 0; k < row.first_volley.size(); ++k) {
      EXPECT_NEAR(run.shots[k].angle, row.first_volley[k], 1e-12) << k;
      EXPECT_EQ(run.shots[k].kind, 51);
      EXPECT_EQ(run.shots[k].x, centre_x(*e) - 15);
    }
  }
}

// Below four fifths of its hit points the wound picture replaces the pose
// in every state, dying included.
TEST_F(AiDuelists, Ai4ShowsItsWounds) {
  const struct {
    int32_t hp;
    int32_t wound;  // -1: its own pose
  } rows[] = {{2000, -1}, {1600, -1}, {1599, 0}, {1200, 0}, {1199, 1}, {900, 1},
              {800, 1},   {799, 2},   {400, 2},  {399, 3},  {1, 3}};
  for (const auto& row : rows) {
    for (const int32_t s : {1, 2, 3, 4, 6, 8}) {
      SCOPED_TRACE(::testing::Message() << "hp " << row.hp << " state " << s);
      const fielded e = stand(make<ai4>);
      land(*e);
      e->hp = row.hp;
      e->state = s;
      e->state_timer = 0;
      e->tick(player);
      if (row.wound < 0) {
        EXPECT_NE(e->image, ai2_sheet[0]);
        EXPECT_NE(e->image, ai2_sheet[3]);
      } else {
        EXPECT_EQ(e->image, ai2_sheet[row.wound]);
      }
    }
  }
}

TEST_F(AiDuelists, Ai5RunsItsFixedCycle) {
  const fielded e = field(make<ai5>, 220, standing);
  const std::vector<std::pair<int32_t, int32_t>> want{
      {1, 41}, {2, 540}, {3, 800}, {4, 400}, {5, 220}, {6, 540}, {7, 550}};
  EXPECT_EQ(cycle(*e, player, 41 + 540 + 800 + 400 + 220 + 540 + 550), want);
  EXPECT_EQ(e->state, 1);
}

TEST_F(AiDuelists, Ai5Volleys) {
  const struct {
    const char* name;
    int32_t state, hp, kind, shots, first, last, casts;
  } rows[] = {
      {"aimed triples", 2, 4000, 9, 3 * 111, 100, 540, 111},
      {"aimed fives when hurt", 2, 1999, 9, 5 * 111, 100, 540, 111},
      {"sprays", 4, 4000, 82, 5 * 20 + 5 * 20, 70, 340, 10},
      {"strikes", 5, 4000, 24, 8, 50, 190, 0},
      {"scatter", 6, 4000, 9, 221, 100, 540, 221},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const fielded e = stand(make<ai5>);
    land(*e);
    e->set_shot_slots(1000);  // the whole of each volley, unhindered by a full table
    e->hp = row.hp;
    const state_run run = run_state(*e, row.state);
    EXPECT_EQ(count_kind(run.shots, row.kind), row.shots);
    EXPECT_EQ(static_cast<int32_t>(run.shots.size()), row.shots);
    EXPECT_EQ(run.fire_frames.front(), row.first);
    EXPECT_EQ(run.fire_frames.back(), row.last);
    EXPECT_EQ(run.casts, row.casts);
  }
}

// At 400 the sweep of state 3 goes on from the angle it reached, twice as
// fast; hurt, it adds a pair of earth shots to each volley.
TEST_F(AiDuelists, Ai5SweepTurnsTwiceAsFastFrom400) {
  const fielded e = stand(make<ai5>);
  land(*e);
  e->state = 3;
  e->state_timer = 398;
  std::vector<shot> v = tick_fired(*e);
  ASSERT_EQ(v.size(), 2u);
  EXPECT_NEAR(v[0].angle, 299 * pi / 180, 1e-12);
  EXPECT_NEAR(v[1].angle, 299 * pi / 180 + pi, 1e-12);
  e->tick(player);
  e->tick(player);
  v = tick_fired(*e);  // frame 402
  ASSERT_EQ(v.size(), 2u);
  EXPECT_NEAR(v[0].angle, 152 * pi / 90, 1e-12);
  EXPECT_NEAR(v[0].angle - 299 * pi / 180, 5 * pi / 180, 1e-12) << "5 degrees on in 3 frames";

  e->hp = 1999;
  e->state_timer = 401;
  v = tick_fired(*e);
  ASSERT_EQ(v.size(), 4u);
  EXPECT_EQ(v[0].kind, 51);
  EXPECT_EQ(v[2].kind, 9);
  EXPECT_NEAR(v[2].angle, 152 * pi / 90, 1e-12);
  EXPECT_NEAR(v[3].angle, 152 * pi / 90, 1e-12);
}

TEST_F(AiDuelists, Ai5ScatterTakesAnyDirection) {
  const fielded e = stand(make<ai5>);
  land(*e);
  e->state = 6;
  e->state_timer = 99;
  rewind_random();
  const int32_t r = random_up_to(100);
  rewind_random();
  const std::vector<shot> v = tick_fired(*e);
  ASSERT_EQ(v.size(), 1u);
  EXPECT_EQ(v[0].kind, 9);
  EXPECT_NEAR(v[0].angle, aim(*e) - half_pi + r * pi / 50, 1e-12);
}

// Beaten by one hit: one kill, 28 silent frames without blinking, then
// gone; ai5's third dying pose is past its two-cell sheet and shows no
// body, not the picture of another sheet.
TEST_F(AiDuelists, DyingSequences) {
  const kit_handle none = blank_image();
  const struct {
    const char* name;
    maker make;
    std::array<kit_handle, 4> at_0_10_20_27;
  } rows[] = {
      {"ai1", make<ai1>, {ai1_sheet[0], ai1_sheet[1], ai1_sheet[2], ai1_sheet[2]}},
      {"ai2", make<ai2>, {ai1_sheet[0], ai1_sheet[1], ai1_sheet[2], ai1_sheet[2]}},
      {"ai4, wounded to the end", make<ai4>, {ai2_sheet[3], ai2_sheet[3], ai2_sheet[3], ai2_sheet[3]}},
      {"ai5", make<ai5>, {ai3_sheet[0], ai3_sheet[1], none, none}},
  };
  ASSERT_NE(none, ai3_sheet[1] + 1);
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    headless::clear_sound_log();
    stage.set_kill_count(0);
    const fielded e = stand(row.make);
    land(*e);
    strike(*e, e->max_hp);
    stage.update(player);
    ASSERT_EQ(e->hp, 0);
    EXPECT_EQ(stage.kill_count(), 1);
    player.shots[0].reset();
    std::vector<kit_handle> pictures;
    while (e->alive == 1 && pictures.size() < 100) {
      stage.update(player);
      pictures.push_back(e->image);
    }
    EXPECT_EQ(pictures.size(), 29u) << "gone at dying timer 28";
    EXPECT_EQ(count_log("play Sound\\nochi00.wav"), 0);
    EXPECT_EQ(stage.kill_count(), 1);
    const std::array<std::size_t, 4> timers{0, 10, 20, 27};
    for (std::size_t i = 0; i < timers.size(); ++i) {
      EXPECT_EQ(pictures[timers[i]], row.at_0_10_20_27[i]) << "dying timer " << timers[i];
    }
  }
}

// ai4's drawing, which the last boss's first form shares, ai5's and
// godmari2's draw their shots a second time over the body; the giants
// leave their shots to the stage.
TEST_F(AiDuelists, DrawingsThatDrawTheirShotsAgain) {
  const kit_handle picture = make_empty_image(20, 20);
  ASSERT_GT(picture, 0);
  const struct {
    const char* name;
    maker make;
    bool shots_again;
  } rows[] = {
      {"ai4", make<ai4>, true},          {"ai5", make<ai5>, true},
      {"godmari", make<godmari>, true},  {"godmari2", make<godmari2>, true},
      {"ningenking2", make<ningenking2>, false}, {"ningenking3", make<ningenking3>, false},
  };
  const auto calls = [](const auto& draw) {
    const int64_t before = headless::draw_calls();
    draw();
    return headless::draw_calls() - before;
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const fielded e = field(row.make, 100, 100);
    e->image = picture;
    const int64_t without = calls([&] { e->draw(); });
    for (int32_t i = 0; i < 3; ++i) {
      e->fire_shot(1, 10 * i, 10, 0.0, 51);
      e->shots[static_cast<std::size_t>(i)].image = picture;
    }
    const int64_t shots_alone = calls([&] { e->draw_shots(); });
    ASSERT_EQ(shots_alone, 3);
    EXPECT_EQ(calls([&] { e->draw(); }) - without, row.shots_again ? shots_alone : 0);
  }
  delete_image(picture);
}

}  // namespace
