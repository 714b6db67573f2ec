// The warrior's three duels in a 640x480 room with a floor at y 450 and
// the player on it: the walk, the sword's and the spear's swings as the
// held shots are carried, keeping distance in the air, the rings and fans,
// the order of states above and below half the hit points, the last stand
// of the third duel with its blade, and the dying.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "enemies/flyer_arena.h"
#include "enemies/hetoro.h"
#include "enemies/hetoro2.h"
#include "enemies/hetoro3.h"
#include "platform/headless.h"

namespace {

using angles::pi;
using angles::two_pi;

constexpr int32_t on_floor_y = test_stage::floor_y - 50;
constexpr int32_t untouchable = 1'000'000;

class Warriors : public flyer_arena {
 protected:
  void SetUp() override {
    flyer_arena::SetUp();
    stage.map.load(640, 480, floor_room_table);
    stand_player(100);
  }

  // The player on the floor at x, out of reach of the warrior's shots.
  void stand_player(int32_t at_x) {
    place_player(at_x, test_stage::floor_y - 30);
    player.blink = untouchable;
  }

  // A warrior fielded standing on the floor, landed, then put in a state
  // with its timer at s.
  void settle(ENEMY& e, int32_t state, int32_t s = 0) {
    e.tick(player);
    ASSERT_EQ(e.y, on_floor_y);
    e.state = state;
    e.state_timer = s;
  }

  static const shot& held(const ENEMY& e) { return e.shots[static_cast<size_t>(e.param_b)]; }

  static int32_t count_kind(const std::vector<shot>& shots, int32_t kind) {
    int32_t n = 0;
    for (const shot& s : shots) n += s.kind == kind ? 1 : 0;
    return n;
  }
};

TEST_F(Warriors, ConstantTables) {
  const struct {
    const char* name;
    maker make;
    int32_t hp, power;
  } rows[] = {{"hetoro", make<hetoro>, 400, 40},
              {"hetoro2", make<hetoro2>, 550, 50},
              {"hetoro3", make<hetoro3>, 3000, 40}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const auto e = row.make();
    EXPECT_EQ(e->max_hp, row.hp);
    EXPECT_EQ(e->width, 50);
    EXPECT_EQ(e->height, 50);
    EXPECT_EQ(e->power, row.power);
    EXPECT_EQ(e->shot_slots, 200);
    EXPECT_EQ(e->flying, 0);
    EXPECT_EQ(e->has_contact_shot, 0);
    for (const int32_t a : e->affinity) EXPECT_EQ(a, ENEMY::normal);
  }
}

// 60 frames: 20 steps of 4 px and 10 standing, twice, turning to the
// player in each stand; the poses change every 5 frames.
TEST_F(Warriors, WalkingTurnsToThePlayerInItsStands) {
  const struct {
    const char* name;
    int32_t player_x, end_x, end_facing;
  } rows[] = {{"player behind it", 500, 300, 1}, {"player ahead", 100, 140, 0}};
  const image_group sheet = images("Image\\hetoro.png");
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    stand_player(row.player_x);
    const fielded e = field(make<hetoro>, 300, on_floor_y, 0);
    settle(*e, 1);
    std::vector<kit_handle> poses;
    for (int32_t frame = 1; frame <= 59; ++frame) {
      e->tick(player);
      poses.push_back(e->image);
      if (frame == 20) {
        EXPECT_EQ(e->x, 220);
      }
    }
    EXPECT_EQ(poses[4], sheet[0]);
    EXPECT_EQ(poses[5], sheet[1]);
    EXPECT_EQ(e->state, 1);
    e->tick(player);
    EXPECT_EQ(e->x, row.end_x);
    EXPECT_EQ(e->facing, row.end_facing);
    EXPECT_EQ(e->state, 2) << "param_a is not 1";
  }
}

// The states each duel runs through from its first walk, falls left out:
// above half the hit points one jump before rising, below half three in a
// row; the third duel always three, and its spear dashes.
TEST_F(Warriors, CyclesAboveAndBelowHalf) {
  const struct {
    const char* name;
    maker make;
    bool below_half;
    std::vector<int32_t> states;
  } rows[] = {
      {"hetoro", make<hetoro>, false, {1, 2, 3, 1, 4, 3, 5, 6, 7, 1, 2}},
      {"hetoro below half", make<hetoro>, true, {1, 2, 3, 1, 4, 3, 4, 3, 4, 3, 5, 6, 7, 1, 2}},
      {"hetoro2", make<hetoro2>, false, {1, 2, 3, 1, 4, 3, 5, 6, 7, 1, 2, 3}},
      {"hetoro2 below half", make<hetoro2>, true,
       {1, 2, 8, 1, 4, 3, 4, 3, 4, 3, 5, 6, 7, 1, 2, 8}},
      {"hetoro3", make<hetoro3>, false,
       {1, 2, 3, 18, 1, 4, 3, 4, 3, 4, 3, 5, 6, 7, 15, 16, 17, 1, 2}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const fielded e = field(row.make, 300, on_floor_y, 0);
    if (row.below_half) e->hp = e->max_hp / 2 - 1;
    std::vector<int32_t> seen;
    for (int32_t frame = 0; frame < 3000 && seen.size() < row.states.size(); ++frame) {
      stage.update(player);
      if (e->state != 0 && (seen.empty() || seen.back() != e->state)) seen.push_back(e->state);
    }
    EXPECT_EQ(seen, row.states);
  }
}

// State 4 faces the player and jumps into state 3 with vspeed 11 (13 for
// the spear), after 20 frames or, below half the hit points, at once.
TEST_F(Warriors, TheJump) {
  const struct {
    const char* name;
    maker make;
    int32_t hp, frames, rise;
  } rows[] = {{"hetoro", make<hetoro>, 400, 20, 10},
              {"hetoro at half", make<hetoro>, 200, 20, 10},
              {"hetoro below half", make<hetoro>, 199, 1, 10},
              {"hetoro2", make<hetoro2>, 550, 20, 12},
              {"hetoro2 below half", make<hetoro2>, 274, 1, 12},
              {"hetoro3", make<hetoro3>, 3000, 1, 10}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    stand_player(500);
    const fielded e = field(row.make, 300, on_floor_y, 0);
    settle(*e, 4);
    e->param_a = 1;
    e->hp = row.hp;
    int32_t frames = 0;
    while (e->state == 4 && frames < 100) {
      e->tick(player);
      ++frames;
    }
    EXPECT_EQ(frames, row.frames);
    EXPECT_EQ(e->state, 3);
    EXPECT_EQ(e->param_a, 2);
    EXPECT_EQ(e->facing, 1);
    EXPECT_EQ(e->y, on_floor_y - row.rise) << "the gravity step took 1 off the jump";
  }
}

// The sword: kind 19 fired at s 0 from above the warrior, then carried
// behind the head, down in front and held low until s 22; from 23 left
// alone. Standing at x 300, y 400.
TEST_F(Warriors, TheSwordsSwing) {
  const struct {
    int32_t facing, s, x, y;
  } rows[] = {
      {1, 0, 340, 320},  {1, 6, 340, 320},  {1, 7, 340, 320},  {1, 10, 346, 329},
      {1, 17, 360, 350}, {1, 18, 360, 350}, {1, 22, 360, 350}, {0, 0, 210, 320},
      {0, 7, 210, 320},  {0, 10, 204, 329}, {0, 17, 190, 350}, {0, 22, 190, 350},
  };
  for (const int32_t facing : {0, 1}) {
    stand_player(facing == 1 ? 500 : 100);
    const fielded e = field(make<hetoro>, 300, on_floor_y, facing);
    settle(*e, 3);
    headless::clear_sound_log();
    e->tick(player);
    ASSERT_GE(e->param_b, 0);
    const shot& sword = held(*e);
    EXPECT_EQ(sword.kind, 19);
    EXPECT_EQ(sword.angle, facing);
    EXPECT_EQ(sword.power, 40);
    EXPECT_EQ(sword.age, 0);
    EXPECT_EQ(count_log("play Sound\\e_blade.wav"), 1);
    EXPECT_EQ(e->image, images("Image\\hetoro.png")[2]);
    for (int32_t s = 0; s <= 30; ++s) {
      for (const auto& row : rows) {
        if (row.facing != facing || row.s != s) continue;
        EXPECT_EQ(sword.x, row.x) << "facing " << facing << " s " << s;
        EXPECT_EQ(sword.y, row.y) << "facing " << facing << " s " << s;
      }
      const double x_before = sword.x;
      e->tick(player);
      if (s >= 22) {
        EXPECT_EQ(sword.x, x_before) << "left alone from s 23";
      }
    }
  }
}

// Fired from 75 px left of the centre, so that it first points the
// warrior's way; at s 10 to 19 thrust out 12 px a frame, then held out.
// Standing at x 300: on the ground the spear duel lunges 5 px a frame for
// its first four frames, so the centre moves from 325 to 345 (or 305).
TEST_F(Warriors, TheSpearsThrust) {
  const struct {
    int32_t facing, s, x;
  } rows[] = {
      {1, 0, 250},  {1, 2, 250},  {1, 3, 250},  {1, 9, 255},   {1, 10, 255},
      {1, 15, 315}, {1, 19, 363}, {1, 20, 375}, {1, 24, 375},  {0, 0, 250},
      {0, 2, 250},  {0, 3, 250},  {0, 9, 245},  {0, 15, 185},  {0, 19, 137},
      {0, 20, 125}, {0, 24, 125},
  };
  for (const int32_t facing : {0, 1}) {
    stand_player(facing == 1 ? 600 : 20);
    const fielded e = field(make<hetoro2>, 300, on_floor_y, facing);
    settle(*e, 3);
    headless::clear_sound_log();
    e->tick(player);
    ASSERT_GE(e->param_b, 0);
    const shot& spear = held(*e);
    EXPECT_EQ(spear.kind, 33);
    EXPECT_EQ(spear.angle, facing);
    EXPECT_EQ(spear.power, 50);
    EXPECT_EQ(count_log("play Sound\\e_spear.wav"), 1);
    for (int32_t s = 0; s <= 26; ++s) {
      for (const auto& row : rows) {
        if (row.facing != facing || row.s != s) continue;
        EXPECT_EQ(spear.x, row.x) << "facing " << facing << " s " << s;
        EXPECT_EQ(spear.y, on_floor_y);
      }
      e->tick(player);
    }
    EXPECT_EQ(e->x, facing == 1 ? 320 : 280) << "the lunge";
  }
}

// d is the warrior's centre x less the player's. In the air the sword duel
// backs off within 65 px and closes beyond 70 (5 and 2 px); the plunge of
// the third duel closes beyond 70 and else backs 3 px; on the ground
// neither moves.
TEST_F(Warriors, KeepingDistanceOnlyInTheAir) {
  const struct {
    const char* name;
    maker make;
    int32_t state, facing, d;
    bool in_air;
    int32_t dx;
  } rows[] = {
      {"far, left", make<hetoro>, 3, 0, 80, true, -5},
      {"between, left", make<hetoro>, 3, 0, 67, true, 0},
      {"near, left", make<hetoro>, 3, 0, 60, true, 2},
      {"far, right", make<hetoro>, 3, 1, -80, true, 5},
      {"between, right", make<hetoro>, 3, 1, -67, true, 0},
      {"near, right", make<hetoro>, 3, 1, -60, true, -2},
      {"on the ground", make<hetoro>, 3, 0, 80, false, 0},
      {"close: far, left", make<hetoro3>, 7, 0, 80, true, -5},
      {"close: near, left", make<hetoro3>, 7, 0, 67, true, 3},
      {"close: far, right", make<hetoro3>, 7, 1, -80, true, 5},
      {"close: near, right", make<hetoro3>, 7, 1, -67, true, -3},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    stand_player(325 - row.d - 15);
    const fielded e = field(row.make, 300, on_floor_y, row.facing);
    settle(*e, row.state, 5);
    if (row.in_air) {
      e->y = 200;
      e->grounded = 0;
    }
    e->tick(player);
    EXPECT_EQ(e->x, 300 + row.dx);
  }
}

// Rising, the sword duels fire rings of kind 3 from the centre minus 15 at
// s 29, 59 and 89 (5 shots, 7 below half; always 7 in the third duel); the
// spear duel fans of kind 20 at s 14, 29, ... (2 shots, 6 below half).
TEST_F(Warriors, RingsAndFansFromTheAir) {
  const struct {
    const char* name;
    maker make;
    bool below_half;
    int32_t first_at, kind;
    std::vector<double> turns;  // off the aim
  } rows[] = {
      {"hetoro", make<hetoro>, false, 29, 3,
       {0, two_pi / 5, 2 * two_pi / 5, 3 * two_pi / 5, 4 * two_pi / 5}},
      {"hetoro below half", make<hetoro>, true, 29, 3,
       {0, two_pi / 7, 2 * two_pi / 7, 3 * two_pi / 7, 4 * two_pi / 7, 5 * two_pi / 7,
        6 * two_pi / 7}},
      {"hetoro3", make<hetoro3>, false, 29, 3,
       {0, two_pi / 7, 2 * two_pi / 7, 3 * two_pi / 7, 4 * two_pi / 7, 5 * two_pi / 7,
        6 * two_pi / 7}},
      {"hetoro2", make<hetoro2>, false, 14, 20, {pi / 8, -pi / 8}},
      {"hetoro2 below half", make<hetoro2>, true, 14, 20,
       {pi / 10, -pi / 10, pi / 5, -pi / 5, 3 * pi / 10, -3 * pi / 10}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const fielded e = field(row.make, 300, on_floor_y, 0);
    settle(*e, 6);
    e->y = 200;
    if (row.below_half) e->hp = e->max_hp / 2 - 1;
    for (int32_t s = 0; s < row.first_at; ++s) {
      e->tick(player);
      ASSERT_EQ(shots_of_kind(*e, row.kind), 0) << "s " << s;
    }
    e->tick(player);
    std::vector<shot> volley;
    for (const shot& s : e->shots) {
      if (s.kind == row.kind) volley.push_back(s);
    }
    ASSERT_EQ(volley.size(), row.turns.size());
    const double aim = aim_from(static_cast<int32_t>(volley[0].x) + 15,
                                static_cast<int32_t>(volley[0].y) + 15, player);
    for (size_t i = 0; i < volley.size(); ++i) {
      EXPECT_DOUBLE_EQ(volley[i].angle, aim + row.turns[i]) << "shot " << i;
      EXPECT_EQ(volley[i].mode, 0);
      EXPECT_EQ(volley[i].power, e->power);
    }
  }
}

// The leaps draw their side at s 0: 30 px a frame rising 5 for the spear
// duel, 60 px rising 10 for the third; at their end turned back.
TEST_F(Warriors, LeapsToARandomSide) {
  const struct {
    const char* name;
    maker make;
    int32_t state, dx, dy, frames;
  } rows[] = {{"hetoro2", make<hetoro2>, 5, 30, -5, 40},
              {"hetoro3", make<hetoro3>, 15, 60, -10, 20}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const fielded e = field(row.make, 300, on_floor_y, 0);
    settle(*e, row.state);
    e->y = 300;
    rewind_random();
    const int32_t side = random_up_to(1);
    rewind_random();
    e->tick(player);
    EXPECT_EQ(e->facing, side);
    EXPECT_EQ(e->x, 300 + (side == 1 ? row.dx : -row.dx));
    EXPECT_EQ(e->y, 300 + row.dy);
    for (int32_t frame = 2; frame <= row.frames; ++frame) e->tick(player);
    EXPECT_EQ(e->facing, 1 - side);
    EXPECT_EQ(e->state, row.state + 1);
  }
}

// Beaten by one blow: the death sound, 15 frames of the two cells in turn,
// then a blink; gone 30 frames on, one kill.
TEST_F(Warriors, DyingOfTheFirstTwoDuels) {
  const image_group sheet = images("Image\\hetoro.png");
  const std::array<maker, 2> first_two{make<hetoro>, make<hetoro2>};
  for (const maker make_warrior : first_two) {
    const fielded e = field(make_warrior, 300, on_floor_y, 0);
    settle(*e, 1);
    strike_down(*e, e->max_hp);
    ASSERT_EQ(e->hp, 0);
    const dying_watch watch = watch_dying(*e);
    const std::vector<kit_handle>& pictures = watch.pictures;
    EXPECT_EQ(watch.frames, 31);
    EXPECT_EQ(pictures[0], sheet[0]);
    EXPECT_EQ(pictures[1], sheet[1]);
    EXPECT_EQ(pictures[14], sheet[0]);
    EXPECT_EQ(pictures[15], blank_image());
    EXPECT_EQ(pictures[16], sheet[0]);
    EXPECT_EQ(count_log("play Sound\\nochi00.wav"), 1);
    EXPECT_EQ(stage.kill_count(), 1);
  }
}

class LastStand : public Warriors {
 protected:
  void SetUp() override {
    Warriors::SetUp();
    stand_player(560);  // to the right: he backs away leftwards
    warrior_ = std::make_unique<fielded>(stage, make<hetoro3>(), 300, on_floor_y, 0);
    stage.update(player);  // lands
  }
  void TearDown() override {
    warrior_.reset();
    Warriors::TearDown();
  }
  ENEMY& hero() { return **warrior_; }

  std::unique_ptr<fielded> warrior_;
};

// A hit from 1200 to -500 leaves him at 1000 in state 8: cut-in 22, 29
// frames backing away 25 px a frame, the blade at frame 30 over the 600 px
// in front of him, then 10 hit points a frame whatever the player does; he
// dies 100 frames after the blade and is gone 60 frames later.
TEST_F(LastStand, RunsInFullAndBurnsHimOut) {
  hero().hp = 1200;
  strike_down(hero(), 1700);
  ASSERT_EQ(hero().hp, 0);

  headless::clear_sound_log();
  const int flips = headless::flips();
  const int32_t x_before = hero().x;
  stage.update(player);
  EXPECT_EQ(hero().state, 8);
  EXPECT_EQ(hero().hp, 1000);
  EXPECT_EQ(headless::flips() - flips, 80) << "a move cut-in";
  EXPECT_EQ(count_log("play Sound\\e_cutin.wav"), 1);
  EXPECT_EQ(stage.modal_ran(), 1);
  EXPECT_EQ(hero().facing, 1);
  EXPECT_EQ(hero().x, x_before - 25);

  for (int32_t t = 2; t <= 29; ++t) {
    strike(hero(), 500);  // nothing lands while he stands
    stage.update(player);
  }
  EXPECT_EQ(hero().x, 0) << "backed into the wall";
  EXPECT_EQ(hero().hp, 1000);
  stage.update(player);
  ASSERT_GE(hero().param_b, 0);
  const shot& blade = held(hero());
  EXPECT_EQ(blade.kind, 106);
  EXPECT_EQ(blade.angle, 1);
  EXPECT_EQ(blade.x, 25) << "from his centre";
  EXPECT_EQ(blade.y, on_floor_y + 25 - 120);

  int32_t frames = 0;
  while (hero().state == 8 && frames < 200) {
    strike(hero(), 500);
    stage.update(player);
    ++frames;
  }
  player.shots[0].reset();
  EXPECT_EQ(frames, 101) << "100 frames of burning, dying in the next";
  EXPECT_EQ(stage.kill_count(), 1) << "only the blow counted";
  int32_t dying = 1;
  while (hero().alive == 1 && dying < 200) {
    stage.update(player);
    ++dying;
  }
  EXPECT_EQ(dying, 61);
  EXPECT_EQ(count_log("play Sound\\nochi00.wav"), 1);
  EXPECT_EQ(stage.kill_count(), 1);
}

// The blade ends itself at its age 91, ten frames before the burning does:
// its slot is then left alone, never placed or turned again.
TEST_F(LastStand, AnEndedBladeIsNotCarriedOn) {
  hero().hp = 1000;
  for (int32_t t = 1; t <= 30; ++t) stage.update(player);
  ASSERT_GE(hero().param_b, 0);
  const shot& slot = held(hero());
  ASSERT_EQ(slot.kind, 106);
  for (int32_t frame = 1; frame <= 90; ++frame) stage.update(player);
  ASSERT_EQ(slot.kind, 0) << "ended at age 91";
  for (int32_t frame = 1; frame <= 9; ++frame) {
    stage.update(player);
    EXPECT_EQ(slot.x, 0);
    EXPECT_EQ(slot.y, 0);
    EXPECT_EQ(slot.angle, 0);
  }
  EXPECT_EQ(hero().state, 8);
}

}  // namespace
