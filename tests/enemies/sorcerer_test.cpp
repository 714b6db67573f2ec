// The sorcerer's three duels and his giant form, each fielded in a room
// whose edges are its walls: the drift and the draw of the attack, every
// attack's shots, sounds and length, the special attack along the floor,
// the second duel's last stand, the third duel's phases and barrier, the
// giant's hit box and barrages, their dying and kill count.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "enemies/flyer_arena.h"
#include "enemies/gorozo1.h"
#include "enemies/gorozo2.h"
#include "enemies/gorozo3.h"
#include "enemies/gorozo4.h"
#include "fixtures/enemy_maker.h"
#include "platform/headless.h"

namespace {

using angles::pi;

class Sorcerer : public flyer_arena {
 protected:
  static constexpr int32_t room_width = 640;
  static constexpr int32_t room_height = 480;

  void SetUp() override {
    flyer_arena::SetUp();
    stage.map.load(room_width, room_height, std::span<const int32_t>{});
    place_player(300, 420);
    shield_player();
  }

  // Out of every shot's reach, so no hit draws a random number.
  void shield_player() { player.blink = 1000000; }

  // Ticks (the shots stand still) while the enemy stays in its state; the
  // frames taken.
  int32_t ticks_in_state(ENEMY& e, int32_t limit = 2000) {
    const int32_t in = e.state;
    int32_t n = 0;
    while (e.state == in && n < limit) {
      e.tick(player);
      ++n;
    }
    return n;
  }

  // The kinds in the table, counted, and the power each kind carries.
  static std::map<int32_t, int32_t> kinds_of(const ENEMY& e) {
    std::map<int32_t, int32_t> counted;
    for (const shot& s : e.shots) {
      if (s.kind != shot::free_kind) ++counted[s.kind];
    }
    return counted;
  }
  static std::map<int32_t, int32_t> powers_of(const ENEMY& e) {
    std::map<int32_t, int32_t> power;
    for (const shot& s : e.shots) {
      if (s.kind != shot::free_kind) power[s.kind] = s.power;
    }
    return power;
  }
};

TEST_F(Sorcerer, ConstantTables) {
  const struct {
    const char* name;
    maker make;
    int32_t hp, width, height, power, shots;
  } rows[] = {
      {"gorozo1", make<gorozo1>, 500, 100, 100, 20, 200},
      {"gorozo2", make<gorozo2>, 750, 100, 100, 30, 200},
      {"gorozo3", make<gorozo3>, 2000, 100, 100, 30, 200},
      {"gorozo4", make<gorozo4>, 2000, 600, 600, 15, 500},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const auto e = row.make();
    expect_class_numbers(*e, {row.hp, row.width, row.height, row.power, row.shots, 1, 0, {}});
    EXPECT_EQ(e->element, 0);
  }
}

// The drift: a step of 4 px towards the player turned by one draw, poses
// by the drift counter or (third duel) the timer, and after 181 frames the
// attack by a second draw.
TEST_F(Sorcerer, DriftThenOneOfFiveAttacks) {
  const struct {
    const char* name;
    maker make;
    image_group sheet;
    int32_t cell_at_20, cell_at_40;
  } rows[] = {
      {"gorozo1", make<gorozo1>, images("Image\\gorozo01.png"), 0, 1},
      {"gorozo2", make<gorozo2>, images("Image\\gorozo01.png"), 0, 1},
      {"gorozo3", make<gorozo3>, images("Image\\gorozo02.png"), 1, 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const fielded e = field(row.make, 270, 150);
    rewind_random();
    const int32_t turn = random_up_to(100);
    const int32_t attack = random_up_to(4);
    rewind_random();
    const double a = aim_from(320, 200, player) + turn * pi / 200 - pi / 4;
    e->tick(player);
    ASSERT_EQ(e->state, 1);
    EXPECT_EQ(e->param_a, static_cast<int32_t>(4 * std::cos(a)));
    EXPECT_EQ(e->param_b, static_cast<int32_t>(4 * std::sin(a)));
    for (int32_t t = 1; t <= 180; ++t) {
      e->tick(player);
      ASSERT_EQ(e->state, 1) << "t " << t;
      if (t == 20 || t == 40) {
        EXPECT_EQ(e->image, row.sheet[t == 20 ? row.cell_at_20 : row.cell_at_40]) << "t " << t;
      }
    }
    e->tick(player);
    EXPECT_EQ(e->state, 2 + attack);
    EXPECT_EQ(e->state_timer, 0);
    EXPECT_EQ(e->anim_counter, 0);
  }
}

// Every attack forced from its first frame: what it leaves in the shot
// table by kind and power, the sound it makes and how long it lasts.
TEST_F(Sorcerer, AttacksByDuel) {
  const struct {
    const char* name;
    maker make;
    int32_t state;
    std::map<int32_t, int32_t> kinds;
    std::map<int32_t, int32_t> powers;
    const char* sound;
    int32_t plays;
    int32_t frames;
  } rows[] = {
      {"gorozo1 ice", make<gorozo1>, 2, {{40, 6}}, {{40, 30}}, "e_freeze", 1, 51},
      {"gorozo2 ice", make<gorozo2>, 2, {{40, 6}, {76, 16}}, {{40, 30}, {76, 30}}, "e_freeze", 1,
       51},
      {"gorozo3 ice", make<gorozo3>, 2, {{20, 12}, {40, 6}}, {{20, 15}, {40, 30}}, "e_freeze", 1,
       51},
      {"gorozo1 bombs", make<gorozo1>, 3, {{4, 8}}, {{4, 20}}, "e_bom", 8, 241},
      {"gorozo2 bombs", make<gorozo2>, 3, {{26, 128}}, {{26, 30}}, "e_bom", 8, 241},
      {"gorozo3 bombs", make<gorozo3>, 3, {{3, 80}, {26, 80}}, {{3, 15}, {26, 15}}, "e_bom", 8,
       241},
      {"gorozo1 spray", make<gorozo1>, 4, {{20, 10}}, {{20, 6}}, "ulvaq09", 10, 101},
      {"gorozo2 spray", make<gorozo2>, 4, {{20, 20}}, {{20, 10}}, "ulvaq09", 20, 41},
      {"gorozo3 spray", make<gorozo3>, 4, {{20, 20}, {26, 20}}, {{20, 7}, {26, 7}}, "ulvaq09", 20,
       41},
      {"gorozo1 spirals", make<gorozo1>, 5, {{3, 30}}, {{3, 20}}, "ulvaq09", 15, 151},
      {"gorozo2 spirals", make<gorozo2>, 5, {{3, 60}}, {{3, 30}}, "ulvaq09", 30, 151},
      {"gorozo3 spirals", make<gorozo3>, 5, {{3, 60}, {26, 5}}, {{3, 30}, {26, 30}}, "ulvaq09",
       30, 151},
      {"gorozo1 special", make<gorozo1>, 6, {{21, 2}}, {{21, 60}}, "ulvaq08", 1, 240},
      {"gorozo2 special", make<gorozo2>, 6, {{21, 3}}, {{21, 90}}, "ulvaq08", 1, 270},
      {"gorozo3 special", make<gorozo3>, 6, {{21, 4}}, {{21, 90}}, "ulvaq08", 1, 230},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const fielded e = field(row.make, 270, 200);
    e->state = row.state;
    headless::clear_sound_log();
    EXPECT_EQ(ticks_in_state(*e), row.frames);
    EXPECT_EQ(e->state, 0);
    EXPECT_EQ(kinds_of(*e), row.kinds);
    EXPECT_EQ(powers_of(*e), row.powers);
    EXPECT_EQ(count_log("play Sound\\" + std::string(row.sound) + ".wav"), row.plays);
  }
}

TEST_F(Sorcerer, IceBurstLeavesEveryCornerOutwards) {
  const fielded e = field(make<gorozo1>, 270, 200);
  e->state = 2;
  e->tick(player);
  const struct {
    double x, y, angle;
  } want[] = {{370, 130, -pi / 4},     {370, 270, pi / 4},  {170, 130, -3 * pi / 4},
              {170, 270, 3 * pi / 4}, {270, 100, -pi / 2}, {270, 300, pi / 2}};
  for (size_t i = 0; i < std::size(want); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(e->shots[i].kind, 40);
    EXPECT_EQ(e->shots[i].x, want[i].x);
    EXPECT_EQ(e->shots[i].y, want[i].y);
    EXPECT_DOUBLE_EQ(e->shots[i].angle, want[i].angle);
  }
}

// The climbs of the later bombing runs and spirals; the first duel's runs
// keep their height.
TEST_F(Sorcerer, LaterDuelsClimbWhileTheyAttack) {
  const struct {
    const char* name;
    maker make;
    int32_t state;
    int32_t climb;
  } rows[] = {
      {"gorozo1 bombs", make<gorozo1>, 3, 0},    {"gorozo2 bombs", make<gorozo2>, 3, 29 * 15},
      {"gorozo3 bombs", make<gorozo3>, 3, 435},  {"gorozo1 spirals", make<gorozo1>, 5, 0},
      {"gorozo2 spirals", make<gorozo2>, 5, 302}, {"gorozo3 spirals", make<gorozo3>, 5, 302},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const fielded e = field(row.make, 270, 300);
    e->state = row.state;
    ticks_in_state(*e);
    EXPECT_EQ(300 - e->y, row.climb);
  }
}

// The aimed spray starts beside the body on the side it was spawned facing.
TEST_F(Sorcerer, AimedSprayStartsOnTheFacingSide) {
  for (const int32_t facing : {0, 1}) {
    SCOPED_TRACE(facing);
    const fielded e = field(make<gorozo1>, 270, 200, facing);
    e->state = 4;
    rewind_random();
    const int32_t r = random_up_to(100);
    rewind_random();
    for (int32_t t = 1; t <= 10; ++t) e->tick(player);
    const shot& first = e->shots[0];
    ASSERT_EQ(first.kind, 20);
    EXPECT_EQ(first.x, facing == 1 ? 370 : 240);
    EXPECT_EQ(first.y, 200);
    EXPECT_DOUBLE_EQ(first.angle, std::atan2(420.0 - 200, 300.0 - 270) + r * pi / 200 - pi / 4)
        << "at the player's corner from the sorcerer's";
  }
}

// Moves of 80 px stop at the walls: every special attack strikes first
// from the lower-left corner; the first and third end on the right.
TEST_F(Sorcerer, SpecialAttackStrikesAlongTheFloor) {
  const struct {
    const char* name;
    maker make;
    int32_t first_strike;
    int32_t end_x;
  } rows[] = {
      {"gorozo1", make<gorozo1>, 110, 540},
      {"gorozo2", make<gorozo2>, 110, 0},
      {"gorozo3", make<gorozo3>, 90, 540},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const fielded e = field(row.make, 270, 100);
    e->state = 6;
    while (e->state_timer < row.first_strike) e->tick(player);
    EXPECT_EQ(e->x, 0);
    EXPECT_EQ(e->y, room_height - 100);
    const shot& beam = e->shots[0];
    ASSERT_EQ(beam.kind, 21);
    EXPECT_EQ(beam.x, 100 - 300) << "reaching right from the right side";
    EXPECT_EQ(beam.y, room_height - 100);
    EXPECT_DOUBLE_EQ(beam.angle, 1.0);
    ticks_in_state(*e);
    EXPECT_EQ(e->x, row.end_x);
    EXPECT_EQ(e->shots[1].angle, 0.0) << "the second beam leftwards";
  }
}

// At 300 HP the second duel finishes its attack, aims one more drift and
// at its first frame takes its last stand: cut-in 8, a glide to (300, 300)
// in five frames, then earth waves and fans of fire, for good.
TEST_F(Sorcerer, Gorozo2LastStand) {
  const fielded e = field(make<gorozo2>, 100, 380);
  e->state = 2;
  for (int32_t t = 1; t <= 10; ++t) e->tick(player);
  e->hp = 300;
  EXPECT_EQ(ticks_in_state(*e), 41) << "the ice burst runs to its end";
  e->tick(player);
  ASSERT_EQ(e->state, 1);
  e->tick(player);
  ASSERT_EQ(e->state, 7);
  EXPECT_EQ(e->state_timer, 0);

  headless::clear_sound_log();
  stage.modal_flag = 0;
  const int32_t from_x = e->x;
  const int32_t from_y = e->y;
  e->tick(player);
  EXPECT_EQ(count_log("play Sound\\e_cutin.wav"), 1);
  EXPECT_EQ(stage.modal_ran(), 1);
  EXPECT_EQ(count_log("play Sound\\ulvaq08.wav"), 1);
  for (int32_t k = 1; k <= 4; ++k) {
    e->tick(player);
    EXPECT_EQ(e->x, ((5 - k) * from_x + 300 * k) / 5) << "glide frame " << k;
    EXPECT_EQ(e->y, ((5 - k) * from_y + 300 * k) / 5) << "glide frame " << k;
  }
  e->tick(player);
  EXPECT_EQ(e->x, 300);
  EXPECT_EQ(e->y, 300);

  std::map<int32_t, std::vector<shot>> by_frame;
  for (int32_t t = 7; t <= 300; ++t) {
    std::vector<int32_t> kinds_before;
    for (const shot& s : e->shots) kinds_before.push_back(s.kind);
    e->tick(player);
    for (size_t i = 0; i < e->shots.size(); ++i) {
      if (kinds_before[i] == shot::free_kind && e->shots[i].kind != shot::free_kind) {
        by_frame[e->state_timer].push_back(e->shots[i]);
      }
    }
  }
  ASSERT_EQ(by_frame.size(), 5u) << "waves at 60, 120, 180, 240 and 300";
  const shot& rightwards = by_frame.at(120).at(0);
  EXPECT_EQ(rightwards.kind, 14);
  EXPECT_EQ(rightwards.x, 50);
  EXPECT_EQ(rightwards.y, 300);
  EXPECT_DOUBLE_EQ(rightwards.angle, 1.0);
  const shot& leftwards = by_frame.at(60).at(0);
  EXPECT_EQ(leftwards.x, 620);
  EXPECT_DOUBLE_EQ(leftwards.angle, 0.0);
  const std::vector<shot>& at_300 = by_frame.at(300);
  ASSERT_EQ(at_300.size(), 12u) << "a wave and the fan of 11";
  EXPECT_EQ(at_300[1].kind, 26);
  EXPECT_EQ(at_300[1].x, 335);
  EXPECT_EQ(at_300[1].y, 135);
  EXPECT_DOUBLE_EQ(at_300[11].angle, pi);

  headless::clear_sound_log();
  e->state_timer = 6000;
  e->tick(player);
  EXPECT_EQ(e->state_timer, 60) << "past the glide and the cut-in";
  EXPECT_EQ(e->x, 300);
  EXPECT_EQ(count_log("play Sound\\e_cutin.wav"), 0);
}

// The phases the stage follows in the animation counter: cut-in 23 at
// 1000 HP and a cycle 1-499; cut-in 14 and the barrier at 500 HP and a
// cycle 500-1000.
TEST_F(Sorcerer, Gorozo3PhasesCycleTheCounter) {
  const fielded e = field(make<gorozo3>, 270, 200);
  e->hp = 1001;
  e->tick(player);
  EXPECT_EQ(e->anim_counter, 0);
  e->hp = 1000;
  stage.modal_flag = 0;
  e->tick(player);
  EXPECT_EQ(count_log("play Sound\\e_cutin.wav"), 1) << "cut-in 23";
  EXPECT_EQ(stage.modal_ran(), 1);
  EXPECT_EQ(e->anim_counter, 1);
  for (int32_t i = 0; i < 498; ++i) e->tick(player);
  EXPECT_EQ(e->anim_counter, 499);
  e->tick(player);
  EXPECT_EQ(e->anim_counter, 1);
  EXPECT_EQ(e->affinity[0], ENEMY::normal);

  e->hp = 500;
  e->tick(player);
  EXPECT_EQ(count_log("play Sound\\e_cutin.wav"), 2) << "cut-in 14";
  EXPECT_EQ(e->anim_counter, 500);
  for (int32_t element = 0; element < ENEMY::affinity_count; ++element) {
    EXPECT_EQ(e->affinity[static_cast<size_t>(element)],
              element == 7 || element == 9 ? ENEMY::normal : ENEMY::immune)
        << "element " << element;
  }
  for (int32_t i = 0; i < 500; ++i) e->tick(player);
  EXPECT_EQ(e->anim_counter, 1000);
  e->tick(player);
  EXPECT_EQ(e->anim_counter, 500);
  EXPECT_EQ(count_log("play Sound\\e_cutin.wav"), 2);

  // Behind the barrier only elements 7 and 9 hurt.
  const struct {
    int32_t element, damage;
  } hits[] = {{0, 0}, {4, 0}, {7, 50}, {9, 50}};
  for (const auto& hit : hits) {
    SCOPED_TRACE(hit.element);
    const int32_t before = e->hp;
    e->blink = 0;
    e->state = 0;  // aiming a drift, so it stands still under the shot
    e->state_timer = 0;
    player.shots[0] = test_shot(2, e->x, e->y, 100, 50, hit.element);
    stage.update(player);
    EXPECT_EQ(before - e->hp, hit.damage);
  }
}

// One hit from full HP to 400 shows cut-in 23 in the next frame and cut-in
// 14 in the one after; a killing blow shows none.
TEST_F(Sorcerer, Gorozo3PhasesAfterOneBlow) {
  const struct {
    const char* name;
    int32_t blow;
    std::vector<int32_t> counters;  // after each of the next frames
    int32_t cutins;
  } rows[] = {
      {"to 400", 1600, {1, 500, 501}, 2},
      {"to 0", 2000, {0, 0, 0}, 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    stage.set_kill_count(0);
    const fielded e = field(make<gorozo3>, 270, 200);
    e->tick(player);
    player.shots[0] = test_shot(2, e->x, e->y, 100, row.blow, 9);
    headless::clear_sound_log();
    stage.update(player);
    player.shots[0].reset();
    EXPECT_EQ(e->hp, 2000 - row.blow);
    for (const int32_t counter : row.counters) {
      stage.update(player);
      EXPECT_EQ(e->anim_counter, counter);
    }
    EXPECT_EQ(count_log("play Sound\\e_cutin.wav"), row.cutins);
    frames_until_gone(*e);
    EXPECT_EQ(count_log("play Sound\\e_cutin.wav"), row.cutins);
    EXPECT_EQ(stage.kill_count(), row.blow == 2000 ? 1 : 0);
  }
}

// Beaten by one blow: the first duel shows its casting pose, the later
// ones vanish at once, all silently; the giant shows cell 1 and sounds.
TEST_F(Sorcerer, DyingSequences) {
  stage.map.load(1400, 1000, std::span<const int32_t>{});
  const struct {
    const char* name;
    maker make;
    kit_handle picture;
    int32_t sounds;
  } rows[] = {
      {"gorozo1", make<gorozo1>, images("Image\\gorozo01.png")[2], 0},
      {"gorozo2", make<gorozo2>, blank_image(), 0},
      {"gorozo3", make<gorozo3>, blank_image(), 0},
      {"gorozo4", make<gorozo4>, images("Image\\gorozo03.png")[1], 1},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const fielded e = field(row.make, 400, 50);
    e->tick(player);
    strike_down(*e, e->max_hp);
    ASSERT_EQ(e->hp, 0);
    const dying_watch watch = watch_dying(*e, [&](int32_t frame) {
      EXPECT_EQ(e->image, row.picture) << "dying frame " << frame;
    });
    EXPECT_EQ(watch.frames, 29);
    EXPECT_EQ(count_log("play Sound\\nochi00.wav"), row.sounds);
    EXPECT_EQ(stage.kill_count(), 1);
  }
}

class Gorozo4 : public Sorcerer {
 protected:
  void SetUp() override {
    Sorcerer::SetUp();
    stage.map.load(1400, 1000, std::span<const int32_t>{});
    place_player(700, 950);
    shield_player();
  }
};

// Within its think the giant is a 600 px square; the hits see 600x200.
TEST_F(Gorozo4, OnlyTheTopThirdCanBeHit) {
  const fielded e = field(make<gorozo4>, 400, 50);
  EXPECT_EQ(e->height, 600);
  e->tick(player);
  EXPECT_EQ(e->height, 200);
  const struct {
    const char* name;
    int32_t shot_y;
    int32_t damage;
  } rows[] = {{"the lower 400 px", 50 + 250, 0}, {"the top 200 px", 50 + 100, 40}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    e->blink = 0;
    const int32_t before = e->hp;
    player.shots[0] = test_shot(2, e->x + 250, row.shot_y, 100, 40, 9);
    stage.update(player);
    EXPECT_EQ(before - e->hp, row.damage);
  }
}

// The drift moves the whole square: it turns when the bottom of the
// picture meets the floor, 400 px below its hit box.
TEST_F(Gorozo4, TurnsWhereThePictureMeetsTheFloor) {
  const fielded e = field(make<gorozo4>, 400, 396);
  e->state = 1;
  e->param_a = 0;
  e->param_b = 4;
  e->tick(player);
  EXPECT_EQ(e->y, 400);
  EXPECT_EQ(e->param_b, 4);
  e->tick(player);
  EXPECT_EQ(e->y, 400);
  EXPECT_EQ(e->param_b, -4);
  e->tick(player);
  EXPECT_EQ(e->y, 396);
}

// The barrages from their first frames: streams that end in the fan of 60
// (the cast once per shot), the turning spray with aimed ice, the scatter.
TEST_F(Gorozo4, Barrages) {
  const struct {
    const char* name;
    int32_t state;
    std::map<int32_t, int32_t> kinds;
    int32_t casts;
    int32_t frames;
    int32_t next_state;
  } rows[] = {
      {"streams", 3, {{26, 66}}, 33, 134, 6},
      {"fan", 6, {{76, 60}}, 60, 501, 0},
      {"spray", 4, {{3, 80}, {40, 6}}, 20, 401, 0},
      {"scatter", 5, {{3, 40}, {20, 40}, {26, 40}}, 40, 401, 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const fielded e = field(make<gorozo4>, 400, 50);
    e->state = row.state;
    headless::clear_sound_log();
    EXPECT_EQ(ticks_in_state(*e), row.frames);
    EXPECT_EQ(e->state, row.next_state);
    EXPECT_EQ(kinds_of(*e), row.kinds);
    EXPECT_EQ(count_log("play Sound\\ulvaq09.wav"), row.casts);
    for (const shot& s : e->shots) {
      if (s.kind != shot::free_kind) {
        ASSERT_EQ(s.power, 15);
      }
    }
  }
}

// Each scattered shot draws its angle, then its vertical and then its
// horizontal offset.
TEST_F(Gorozo4, ScatterDrawsAngleThenOffsets) {
  const fielded e = field(make<gorozo4>, 400, 50);
  e->state = 5;
  e->state_timer = 9;
  rewind_random();
  struct draw {
    int32_t angle, dy, dx;
  };
  std::vector<draw> draws;
  for (int32_t i = 0; i < 3; ++i) {
    const int32_t a = random_up_to(300);
    const int32_t dy = random_up_to(100);
    const int32_t dx = random_up_to(100);
    draws.push_back({a, dy, dx});
  }
  rewind_random();
  e->tick(player);
  const int32_t kinds[] = {3, 20, 26};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const shot& s = e->shots[i];
    EXPECT_EQ(s.kind, kinds[i]);
    EXPECT_DOUBLE_EQ(s.angle, draws[i].angle * angles::two_pi / 300);
    EXPECT_EQ(s.x, 400 + 350 - draws[i].dx);
    EXPECT_EQ(s.y, 50 + 200 - draws[i].dy);
  }
}

// The streams leave from below the square's centre, turning outwards from
// straight up; the fan spreads from just above rightwards.
TEST_F(Gorozo4, StreamsAndFanLeaveBelowTheCentre) {
  const fielded e = field(make<gorozo4>, 400, 50);
  e->state = 3;
  for (int32_t i = 0; i < 4; ++i) e->tick(player);
  ASSERT_EQ(e->state_timer, 12);
  EXPECT_EQ(e->shots[0].x, 750);
  EXPECT_EQ(e->shots[0].y, 400);
  EXPECT_DOUBLE_EQ(e->shots[0].angle, 12 * pi / 500 - pi / 2);
  EXPECT_DOUBLE_EQ(e->shots[1].angle, pi - (12 * pi / 500 - pi / 2));

  const fielded f = field(make<gorozo4>, 400, 50);
  f->state = 6;
  f->state_timer = 199;
  f->tick(player);
  EXPECT_DOUBLE_EQ(f->shots[0].angle, -pi / 10);
  EXPECT_DOUBLE_EQ(f->shots[59].angle, 59 * pi / 50 - pi / 10);
  EXPECT_EQ(f->shots[59].x, 750);
}

}  // namespace
