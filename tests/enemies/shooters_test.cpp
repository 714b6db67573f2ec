// The shooters in an arena with the player placed: their numbers, when they
// fire (kind, angle, point and frame), how they turn, the akusan3 states
// that shrink with its hit points, the guard and the hidden travel that no
// hit gets through, their dying, kills and touch, and the random draws of
// the classes that take them, pinned by the kit's fixed seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "actors/angles.h"
#include "enemies/akusan.h"
#include "enemies/akusan2.h"
#include "enemies/akusan3.h"
#include "enemies/akusan4.h"
#include "enemies/daban.h"
#include "enemies/laly3.h"
#include "enemies/laly5.h"
#include "enemies/mekani1.h"
#include "enemies/mentai1.h"
#include "enemies/mimizu1.h"
#include "enemies/mimizu2.h"
#include "enemies/mimizu3.h"
#include "enemies/sample_enemy.h"
#include "enemies/sanme.h"
#include "enemies/sanmeura.h"
#include "enemies/seikisi.h"
#include "fixtures/enemy_maker.h"
#include "platform/headless.h"
#include "platform/internal.h"

namespace {

using angles::pi;

// 1200x400: a floor whose top is y 300 under x 0-999 and a drop beyond it
// to the map's bottom edge. 50-pixel bodies stand at y 250, 100-pixel
// ones at y 200.
constexpr int32_t arena_columns = 24;
constexpr std::array<int32_t, arena_columns * 20> arena_table = [] {
  std::array<int32_t, arena_columns * 20> table{};
  for (int c = 0; c < 20; ++c) table[c * 20 + 6] = 1;
  return table;
}();
constexpr int32_t stand50 = 250;
constexpr int32_t stand100 = 200;

struct fired_shot {
  int32_t frame = 0;
  int32_t kind = 0;
  double angle = 0.0;
  double x = 0.0;
  double y = 0.0;
  int32_t power = 0;
};
using shot_log = std::vector<fired_shot>;

// One shot at each of aim + offset, as a class fires a fan.
shot_log fan(int32_t frame, int32_t kind, double x, double y, int32_t power, double aim,
             std::initializer_list<double> offsets) {
  shot_log shots;
  for (const double offset : offsets) shots.push_back({frame, kind, aim + offset, x, y, power});
  return shots;
}

shot_log joined(std::initializer_list<shot_log> parts) {
  shot_log all;
  for (const shot_log& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

constexpr std::initializer_list<double> five_ways{0.0, 2 * pi / 5, 4 * pi / 5, 6 * pi / 5,
                                                  8 * pi / 5};

// sanme's volley: groups of three around each of five directions.
shot_log groups_of_three(int32_t frame, double x, double y, int32_t power, double aim) {
  shot_log shots;
  for (const double way : five_ways) {
    const shot_log group = fan(frame, 9, x, y, power, aim + way, {0.0, pi / 60, -pi / 60});
    shots.insert(shots.end(), group.begin(), group.end());
  }
  return shots;
}

// mentai1's burst from its centre (cx, cy): each diagonal from the corner
// it flies toward.
shot_log diagonal_burst(int32_t frame, int32_t cx, int32_t cy) {
  return {{frame, 9, pi / 4, cx + 35.0, cy + 35.0, 50},
          {frame, 9, 3 * pi / 4, cx - 65.0, cy + 35.0, 50},
          {frame, 9, 5 * pi / 4, cx - 65.0, cy - 65.0, 50},
          {frame, 9, 7 * pi / 4, cx + 35.0, cy - 65.0, 50}};
}

// Where a body is spawned and where the player stands.
struct scene {
  int32_t x = 0;
  int32_t y = 0;
  int32_t facing = 1;
  int32_t player_x = 20;
  int32_t player_y = 0;
};

class Shooters : public enemy_shape_test {
 public:
  void SetUp() override {
    enemy_shape_test::SetUp();
    stage.map.load(arena_columns * 50, 400, arena_table);
    clear_slots();
  }

  // Empties the slots and forgets the gauge's last enemy, which the next
  // case's body outlives.
  void clear_slots() {
    std::fill(stage.enemy_slots.begin(), stage.enemy_slots.end(), nullptr);
    stage.last_hit_enemy = nullptr;
  }

  // Spawns the body alone in the stage's slots and places the player.
  void place(ENEMY& e, const scene& s) {
    clear_slots();
    ASSERT_EQ(stage.spawn_enemy(&e, 1, s.x, s.y, s.facing), 0);
    player.x = s.player_x;
    player.y = s.player_y;
    frame = 0;
  }

  // One frame of the body as the stage runs it, without the hit tests: its
  // tick, then its shots. Shots fired in the frame are logged before their
  // first update moves them.
  void step(ENEMY& e, shot_log& log) {
    ++frame;
    e.tick(player);
    for (const shot& s : e.shots) {
      if (s.kind != shot::free_kind && s.kind != shot::contact_kind && s.age == 0) {
        log.push_back({frame, s.kind, s.angle, s.x, s.y, s.power});
      }
    }
    if (e.stun < 1) {
      for (shot& s : e.shots) s.update();
    }
  }

  shot_log run(ENEMY& e, int32_t frames) {
    shot_log log;
    for (int32_t i = 0; i < frames; ++i) step(e, log);
    return log;
  }

  // One stage frame with a 30x30 fire shot of the player's over the body;
  // the hit points it took.
  int32_t hit_with_fire(ENEMY& e, int32_t power) {
    player.shots[0] = test_shot(2, e.x + 10, e.y + 10, 30, power, elements::fire);
    const int32_t before = e.hp;
    stage.update(player);
    player.shots[0].reset();
    return before - e.hp;
  }

  static void expect_log(const shot_log& got, const shot_log& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
      SCOPED_TRACE(testing::Message() << "shot " << i << " of frame " << want[i].frame);
      EXPECT_EQ(got[i].frame, want[i].frame);
      EXPECT_EQ(got[i].kind, want[i].kind);
      EXPECT_DOUBLE_EQ(got[i].angle, want[i].angle);
      EXPECT_EQ(got[i].x, want[i].x);
      EXPECT_EQ(got[i].y, want[i].y);
      EXPECT_EQ(got[i].power, want[i].power);
    }
  }

  // What the kit's random source gives from its fixed seed for calls of
  // random_up_to with these ranges in turn; the source is seeded again.
  static std::vector<int> next_draws(const std::vector<int>& ranges) {
    platform_internal::clock_start();
    std::vector<int> draws;
    for (const int max : ranges) draws.push_back(random_up_to(max));
    platform_internal::clock_start();
    return draws;
  }
  static std::vector<int> next_draws(int n, int max) {
    return next_draws(std::vector<int>(static_cast<size_t>(n), max));
  }

  int32_t frame = 0;
};

TEST_F(Shooters, ConstantTable) {
  const struct {
    const char* name;
    maker build;
    int32_t hp, width, height, power, shots, flying, contact;
    std::vector<affinity_entry> affinities;  // the rest are normal
  } cases[] = {
      {"akusan", make<akusan>, 40, 50, 50, 40, 30, 0, 0, {}},
      {"akusan2", make<akusan2>, 40, 50, 50, 40, 30, 0, 0, {}},
      {"akusan3", make<akusan3>, 300, 50, 50, 40, 30, 0, 0, {}},
      {"akusan4", make<akusan4>, 100, 50, 50, 40, 30, 0, 0, {}},
      {"laly3", make<laly3>, 80, 50, 50, 15, 100, 1, 0, {}},
      {"laly5", make<laly5>, 180, 50, 50, 30, 100, 1, 0, {}},
      {"mimizu1", make<mimizu1>, 40, 100, 50, 30, 10, 0, 0, {{elements::wind, 0}}},
      {"mimizu2", make<mimizu2>, 60, 100, 50, 30, 10, 0, 0, {{elements::wind, 0}}},
      {"mimizu3", make<mimizu3>, 300, 100, 50, 30, 20, 0, 0, {{elements::wind, 0}}},
      {"sanme", make<sanme>, 220, 50, 50, 30, 100, 0, 0,
       {{elements::strike, 2}, {elements::slash, 2}, {elements::pierce, 0}}},
      {"sanmeura", make<sanmeura>, 350, 50, 50, 30, 100, 0, 0,
       {{elements::strike, 2}, {elements::slash, 2}, {elements::pierce, 0}}},
      {"seikisi", make<seikisi>, 220, 50, 50, 15, 100, 0, 0, {}},
      {"mekani1", make<mekani1>, 100, 50, 50, 40, 10, 0, 1,
       {{elements::strike, 0}, {elements::slash, 2}, {elements::pierce, 0}}},
      {"mentai1", make<mentai1>, 100, 100, 100, 50, 100, 0, 0,
       {{elements::strike, 0}, {elements::slash, 2}, {elements::pierce, 2}, {elements::wind, 0}}},
      {"daban", make<daban>, 300, 100, 100, 30, 45, 0, 0, {{elements::strike, 2}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::unique_ptr<ENEMY> e = c.build();
    expect_class_numbers(
        *e, {c.hp, c.width, c.height, c.power, c.shots, c.flying, c.contact, c.affinities});
    expect_unplaced(*e);
  }
}

TEST_F(Shooters, WhenEachFires) {
  const double toward_right = std::atan2(-160.0, 348.0);  // sanme at x 542 to the player's centre
  const struct {
    const char* name;
    maker build;
    scene where;
    int32_t frames;
    shot_log fired;
  } cases[] = {
      // Closing in from 410 px, then backing off inside 200: 61 frames of
      // walking, the ball 10 frames into the 61-frame stand.
      {"akusan", make<akusan>, {500, stand50, 1, 100, stand50}, 200,
       {{73, 53, 0.0, 387, 260, 40}, {195, 53, 0.0, 270, 260, 40}}},
      {"akusan2 rolls its ball", make<akusan2>, {500, stand50, 1, 100, stand50}, 200,
       {{73, 58, 0.0, 387, 260, 40}, {195, 58, 0.0, 270, 260, 40}}},
      {"akusan3 at full strength: a hopping ball, then a rolling one", make<akusan3>,
       {500, stand50, 1, 100, stand50}, 200,
       {{73, 53, 0.0, 387, 260, 40}, {134, 58, 0.0, 387, 260, 40}}},
      {"laly3 after 61 frames of aiming", make<laly3>, {300, 100, 1, 600, 100}, 61,
       fan(61, 80, 320, 120, 15, std::atan2(-10.0, 290.0), {0.0, pi / 20, -pi / 20})},
      {"laly5", make<laly5>, {300, 100, 1, 600, 100}, 61,
       fan(61, 80, 320, 120, 30, std::atan2(-10.0, 290.0),
           {0.0, pi / 20, -pi / 20, pi / 10, -pi / 10})},
      // Carried 2 px in its fall, 120 frames of crawl, the hop, and the spit
      // from just beyond its right edge at the player's top-left corner.
      {"mimizu1", make<mimizu1>, {300, stand50, 1, 900, 100}, 162,
       fan(162, 3, 642, 250, 30, std::atan2(-150.0, 258.0), {0.0})},
      {"mimizu2 facing left spits from 30 px left of its body", make<mimizu2>,
       {700, stand50, 0, 100, 100}, 162,
       fan(162, 3, 428, 250, 30, std::atan2(-150.0, -328.0), {0.0, pi / 6, -pi / 6})},
      {"mimizu3", make<mimizu3>, {300, stand50, 1, 900, 100}, 162,
       fan(162, 3, 642, 250, 30, std::atan2(-150.0, 258.0),
           {0.0, pi / 30, -pi / 30, pi / 15, -pi / 15})},
      {"sanme", make<sanme>, {300, stand50, 1, 900, 100}, 162,
       groups_of_three(162, 552, 260, 30, toward_right)},
      {"sanmeura: three rings, each aimed anew", make<sanmeura>, {300, stand50, 1, 900, 100}, 162,
       joined({fan(153, 9, 552, 260, 30, toward_right, five_ways),
               fan(158, 9, 552, 260, 30, toward_right, five_ways),
               fan(162, 9, 552, 260, 30, toward_right, five_ways)})},
      {"seikisi guards where it landed", make<seikisi>, {300, stand50, 1, 900, 100}, 162,
       fan(162, 26, 312, 260, 15, std::atan2(-160.0, 588.0),
           {pi / 60, -pi / 60, pi / 30, -pi / 30})},
      {"mentai1 bursts in its first frame on the ground, three in 30, then rests 90",
       make<mentai1>, {500, stand100, 1}, 142,
       joined({diagonal_burst(2, 550, 250), diagonal_burst(12, 550, 250),
               diagonal_burst(22, 550, 250), diagonal_burst(122, 550, 250),
               diagonal_burst(132, 550, 250), diagonal_burst(142, 550, 250)})},
      {"daban surfaces for 40 frames, then a wave each way", make<daban>, {500, stand100, 1},
       42, {{42, 14, 1.0, 535, 200, 30}, {42, 14, 0.0, 535, 200, 30}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::unique_ptr<ENEMY> e = c.build();
    place(*e, c.where);
    expect_log(run(*e, c.frames), c.fired);
    clear_slots();
  }
}

TEST_F(Shooters, FirstFrames) {
  // The state after each of the first frames: falling and landing, then
  // the class's own first states.
  const struct {
    const char* name;
    maker build;
    scene where;
    std::vector<std::pair<int32_t, int32_t>> frame_states;  // after frame n, state s
    int32_t x_after_last;
  } cases[] = {
      {"akusan walks from its first landed frame", make<akusan>, {500, 150, 1, 100, stand50},
       {{1, 0}, {14, 0}, {15, 1}, {16, 1}}, 497},
      {"laly3 flies: it aims where it is spawned", make<laly3>, {300, 100, 1, 600, 100},
       {{1, 0}, {60, 0}, {61, 1}}, 300},
      {"mimizu1 is carried along while it falls", make<mimizu1>, {300, 150, 1, 900, 100},
       {{1, 0}, {14, 0}, {15, 1}, {16, 3}}, 330},
      {"seikisi lands and guards", make<seikisi>, {300, stand50, 1, 900, 100},
       {{1, 1}, {2, 3}, {122, 4}, {123, 2}}, 302},
      {"mekani1 lands in its first frame", make<mekani1>, {300, stand50, 1}, {{1, 1}}, 300},
      {"mentai1 never moves", make<mentai1>, {500, stand100, 1}, {{1, 1}, {31, 2}, {121, 1}}, 500},
      {"daban rises for 40 frames", make<daban>, {500, stand100, 1},
       {{1, 1}, {40, 1}, {41, 2}, {81, 2}, {82, 3}}, 500},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::unique_ptr<ENEMY> e = c.build();
    place(*e, c.where);
    shot_log ignored;
    for (const auto& [after, state] : c.frame_states) {
      while (frame < after) step(*e, ignored);
      EXPECT_EQ(e->state, state) << "after frame " << after;
    }
    EXPECT_EQ(e->x, c.x_after_last);
    clear_slots();
  }
}

TEST_F(Shooters, AkusanKeepsTwoHundredPixelsAway) {
  // f = its centre x - the player's; it backs off inside 200 px and closes
  // in beyond, the player's side deciding at f = 0.
  const struct {
    int32_t f, facing;
  } cases[] = {{150, 1}, {200, 1}, {201, 0}, {0, 0}, {-150, 0}, {-200, 0}, {-201, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "f " << c.f);
    akusan e;
    place(e, {500, stand50, 1 - c.facing, 510 - c.f, stand50});  // centres 525 and 525 - f
    e.state = 1;
    e.tick(player);
    EXPECT_EQ(e.facing, c.facing);
    EXPECT_EQ(e.x, c.facing == 1 ? 503 : 497);
  }
}

TEST_F(Shooters, AkusanMarchesInPlaceAtALedgeUntilItsNextReaim) {
  akusan e;
  place(e, {946, stand50, 1, 800, stand50});  // inside 200 px: it backs off to the right
  shot_log ignored;
  const std::vector<std::pair<int32_t, int32_t>> x_after{
      {18, 997}, {19, 997}, {20, 997}, {21, 997}, {31, 997}};
  for (const auto& [after, x] : x_after) {
    while (frame < after) step(e, ignored);
    EXPECT_EQ(e.x, x) << "after frame " << after;
    EXPECT_EQ(e.y, stand50);
    EXPECT_EQ(e.facing, 1);
    EXPECT_EQ(e.state, 1);
  }
  step(e, ignored);  // the re-aim at 207 px: it closes in again
  EXPECT_EQ(e.facing, 0);
  EXPECT_EQ(e.x, 994);
}

TEST_F(Shooters, TurningAndNotTurning) {
  shot_log ignored;
  {
    SCOPED_TRACE("laly3 drifting turns at the map's edge");
    laly3 e;
    place(e, {1140, 100, 1});
    e.state = 1;
    e.anim_counter = 10;
    const std::array<std::pair<int32_t, int32_t>, 4> x_facing{
        {{1144, 1}, {1148, 1}, {1150, 0}, {1146, 0}}};
    for (const auto& [x, facing] : x_facing) {
      step(e, ignored);
      EXPECT_EQ(e.x, x);
      EXPECT_EQ(e.facing, facing);
    }
  }
  {
    SCOPED_TRACE("mekani1 turns with its leading edge over the drop");
    ASSERT_LT(next_draws(1, 500)[0], 491) << "the fixed seed walks in the first frame";
    mekani1 e;
    place(e, {948, stand50, 1});
    e.tick(player);  // lands
    step(e, ignored);
    EXPECT_EQ(e.x, 950);
    EXPECT_EQ(e.facing, 0) << "its leading edge at x 1000, over the drop";
    // Random stops or not, its next step goes back.
    for (int i = 0; i < 100 && e.x == 950; ++i) step(e, ignored);
    EXPECT_EQ(e.x, 948);
    EXPECT_EQ(e.facing, 0);
  }
  {
    SCOPED_TRACE("the worms and the sanme kin crawl into a wall and stay");
    const std::array<maker, 2> crawlers{make<mimizu1>, make<sanme>};
    for (const maker build : crawlers) {
      const std::unique_ptr<ENEMY> e = build();
      place(*e, {10, stand50, 0});
      for (int i = 0; i < 20; ++i) step(*e, ignored);
      EXPECT_EQ(e->x, 0);
      EXPECT_EQ(e->facing, 0);
      EXPECT_EQ(e->state, 3);
    }
  }
}

TEST_F(Shooters, AimingFacesByCornersWhereTurningFacesByCentres) {
  // Player just right of the body's top-left corner but left of its centre.
  const struct {
    const char* name;
    maker build;
    int32_t player_x;
    int32_t facing_after_turn, facing_while_aiming;
  } cases[] = {
      {"mimizu1 (100 wide)", make<mimizu1>, 560, 1, 1},
      {"sanme", make<sanme>, 545, 0, 1},
      {"sanme, the player level with its corner", make<sanme>, 542, 0, 1},
      {"sanme, the player a pixel left of it", make<sanme>, 541, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::unique_ptr<ENEMY> e = c.build();
    place(*e, {542, stand50, 0, c.player_x, stand50});
    e->state = 4;
    shot_log ignored;
    step(*e, ignored);
    EXPECT_EQ(e->state, 2);
    EXPECT_EQ(e->facing, c.facing_after_turn);
    step(*e, ignored);
    EXPECT_EQ(e->facing, c.facing_while_aiming);
  }
}

TEST_F(Shooters, Akusan3StateLengthsShrinkWithItsHitPoints) {
  // L = 60 + (hp - 300) x 40 / 300, truncated toward zero; a state runs
  // L + 1 frames.
  const struct {
    int32_t hp, frames;
  } cases[] = {{300, 61}, {299, 61}, {226, 52}, {150, 41}, {1, 22}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "hp " << c.hp);
    for (const int32_t state : {1, 2, 3}) {
      akusan3 e;
      place(e, {500, stand50, 1, 100, stand50});
      e.hp = c.hp;
      e.state = state;
      int32_t frames = 0;
      while (e.state == state && frames < 100) {
        e.tick(player);
        ++frames;
      }
      EXPECT_EQ(frames, c.frames) << "state " << state;
    }
  }
}

TEST_F(Shooters, Akusan3EndsAStateWhoseLengthShrankBelowItsTimer) {
  // Hurt from 300 to 100 hit points, L falls from 60 to 34 while the timer
  // is at 50: the state ends in the next frame instead of never.
  const struct {
    int32_t state, hp, next_state;
  } cases[] = {
      {1, 100, 2},
      {2, 100, 3},  // 100 is not below a third of 300
      {3, 100, 1},
      {2, 99, 4},
      {1, 300, 1},  // at full strength the timer just grows
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "state " << c.state << ", hp " << c.hp);
    akusan3 e;
    place(e, {500, stand50, 1, 100, stand50});
    e.state = c.state;
    e.state_timer = 50;
    e.hp = c.hp;
    e.tick(player);
    EXPECT_EQ(e.state, c.next_state);
    EXPECT_EQ(e.state_timer, c.next_state == c.state ? 51 : 0);
  }
}

TEST_F(Shooters, Akusan3BelowAThirdHopsAndFiresAtTheTop) {
  // 99 of 300: L = 34, so 35 frames a state.
  akusan3 e;
  place(e, {500, stand50, 1, 100, stand50});
  e.hp = 99;
  e.tick(player);  // lands: state 1 from timer 0
  ASSERT_EQ(e.state, 1);
  shot_log log;
  int32_t highest = e.y;
  for (int i = 0; i < 125; ++i) {
    step(e, log);
    highest = std::min(highest, e.y);
  }
  EXPECT_EQ(highest, 205);  // 9 + 8 + ... + 1 px up
  EXPECT_EQ(e.state, 1);
  // The volley of state 2, the top of the hop (state 4) and the volley of
  // state 3 after landing.
  expect_log(log, {{46, 53, 0.0, 435, 260, 40},
                   {80, 58, 0.0, 435, 215, 40},
                   {101, 58, 0.0, 435, 260, 40}});
}

TEST_F(Shooters, Akusan4TurnsAboutAtRandomAfterItsReaims) {
  // Of every re-aim's random_up_to(100), values below 10 reverse the facing
  // it chose; a stand fires a rolling ball at 10, hops at 11 and fires a
  // hopping ball at 20, in the air.
  const std::vector<int> draws = next_draws(12, 100);
  ASSERT_TRUE(std::any_of(draws.begin(), draws.end(), [](int r) { return r < 10; }))
      << "the fixed seed turns it about at least once";
  akusan4 e;
  place(e, {500, stand50, 1, 100, stand50});
  shot_log log;
  size_t reaims = 0;
  while (reaims < draws.size()) {
    const bool reaim = e.state == 1 && e.state_timer % 30 == 0;
    const int32_t f = centre_x(e) - centre_x(player);
    const int32_t chosen = centre_x(player) < centre_x(e) ? (f <= 200 ? 1 : 0) : (f < -200 ? 1 : 0);
    step(e, log);
    if (!reaim) continue;
    EXPECT_EQ(e.facing, draws[reaims] < 10 ? 1 - chosen : chosen) << "re-aim " << reaims;
    ++reaims;
  }
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[0].frame, 73);
  EXPECT_EQ(log[0].kind, 58);
  EXPECT_EQ(log[0].y, 260);
  EXPECT_EQ(log[1].frame, 83);
  EXPECT_EQ(log[1].kind, 53);
  EXPECT_EQ(log[1].y, 215) << "45 px up at the hop's top";
}

TEST_F(Shooters, Laly3DriftsForTheDrawnNumberOfFrames) {
  const std::vector<int> draws = next_draws(2, 200);
  const int32_t drift = std::max(draws[0], 1);
  laly3 e;
  place(e, {100, 100, 1, 100, 300});
  const shot_log log = run(e, 61 + drift + 61 + std::max(draws[1], 1) + 61);
  ASSERT_EQ(log.size(), 9u);
  EXPECT_EQ(log[0].frame, 61);
  EXPECT_EQ(log[3].frame, 61 + drift + 61);
  EXPECT_EQ(log[3].x, 100 + 4 * drift + 20) << "4 px a frame to the right";
  EXPECT_EQ(log[6].frame, 61 + drift + 61 + std::max(draws[1], 1) + 61);
}

TEST_F(Shooters, Mekani1StopsAtRandomAndStrikesBothWays) {
  // Every frame on the ground one random_up_to(500): 491 and above stops it.
  const std::vector<int> draws = next_draws(400, 500);
  std::vector<int32_t> stops;
  for (int i = 0; i < static_cast<int>(draws.size()); ++i) {
    if (draws[i] >= 491) stops.push_back(i);
  }
  ASSERT_GE(stops.size(), 2u);
  // Frame 1 lands it; the draw i is taken in frame i + 2 until the first
  // stop; a stop is followed by 40 paused frames without draws.
  const int32_t first = stops[0] + 2;
  const int32_t second = first + 40 + (stops[1] - stops[0]);
  ASSERT_LT(2 * stops[0], 800) << "no ledge in the way";
  mekani1 e;
  place(e, {100, stand50, 1});
  headless::clear_sound_log();
  shot_log log;
  for (int i = 0; i < second; ++i) {
    step(e, log);
    if (frame == first) {
      EXPECT_EQ(e.x, 100 + 2 * stops[0]);
      EXPECT_EQ(e.state, 2);
      EXPECT_EQ(count_log("play Sound\\e_mekani.wav"), 0);
    }
    if (frame == first + 1) {
      EXPECT_EQ(count_log("play Sound\\e_mekani.wav"), 1);
    }
  }
  const double x = 100 + 2 * stops[0];
  ASSERT_EQ(log.size(), 4u);
  expect_log({log[0], log[1]},
             {{first, 15, 1.0, x + 50, stand50, 40}, {first, 15, 0.0, x - 40, stand50, 40}});
  EXPECT_EQ(log[2].frame, second);
  EXPECT_EQ(count_log("play Sound\\e_mekani.wav"), 1);
}

TEST_F(Shooters, DabanSinksInARandomDirectionForARandomTime) {
  // At the end of its sinking, facing random_up_to(1), then the hidden
  // travel random_up_to(75) + 25: that many frames and one more.
  const std::vector<int> draws = next_draws({1, 75});
  const int32_t travel = draws[1] + 25;
  daban e;
  place(e, {500, stand100, 1});
  headless::clear_sound_log();
  shot_log ignored;
  while (frame < 42) step(e, ignored);
  EXPECT_EQ(count_log("play Sound\\e_ban.wav"), 1);
  while (frame < 82) step(e, ignored);
  EXPECT_EQ(e.state, 3);
  EXPECT_EQ(e.facing, draws[0]);
  EXPECT_EQ(e.param_a, travel);
  EXPECT_EQ(e.image, blank_image());
  const int32_t sunk_at_x = e.x;
  while (frame < 82 + travel) {
    step(e, ignored);
    EXPECT_EQ(e.state, 3);
    EXPECT_EQ(e.image, blank_image());
  }
  step(e, ignored);
  EXPECT_EQ(e.state, 4) << "after " << travel + 1 << " hidden frames";
  EXPECT_EQ(e.x - sunk_at_x, (draws[0] == 1 ? 3 : -3) * (travel + 1));
  while (frame < 82 + travel + 1 + 40) step(e, ignored);
  EXPECT_EQ(e.state, 1) << "it lands in the frame it stops rising";
}

TEST_F(Shooters, NoHitGetsThroughTheGuardOrTheHiddenTravel) {
  const int32_t travel = next_draws({1, 75})[1] + 25;
  const int32_t sunk = 82;  // daban's last frame in sight
  const int32_t hidden_last = sunk + travel + 1;
  const struct {
    const char* name;
    maker build;
    int32_t y;
    int32_t hit_frame;
    int32_t damage;
  } cases[] = {
      {"seikisi landed", make<seikisi>, stand50, 2, 20},
      {"seikisi's guard, shield down", make<seikisi>, stand50, 32, 20},
      {"seikisi's guard, shield up", make<seikisi>, stand50, 33, 0},
      {"seikisi's guard, last frame", make<seikisi>, stand50, 122, 0},
      {"seikisi turning to aim", make<seikisi>, stand50, 123, 20},
      {"daban sinking", make<daban>, stand100, sunk, 20},
      {"daban hidden", make<daban>, stand100, sunk + 1, 0},
      {"daban hidden, last frame", make<daban>, stand100, hidden_last, 0},
      {"daban rising", make<daban>, stand100, hidden_last + 1, 20},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    platform_internal::clock_start();
    const std::unique_ptr<ENEMY> e = c.build();
    place(*e, {300, c.y, 1});
    for (int32_t f = 1; f < c.hit_frame; ++f) stage.update(player);
    EXPECT_EQ(hit_with_fire(*e, 20), c.damage);
    clear_slots();
  }
}

TEST_F(Shooters, DyingKillsAndSounds) {
  constexpr int32_t blank = -1;
  const struct {
    const char* name;
    maker build;
    image_group sheet;
    scene where;
    int32_t frames;  // from the first dying frame to the one that ends it
    std::vector<std::pair<int32_t, int32_t>> cells;  // by dying timer
  } cases[] = {
      {"akusan", make<akusan>, images("Image\\akusan.png"), {300, stand50}, 31,
       {{0, 0}, {1, 1}, {14, 0}, {15, blank}, {16, 0}, {30, 0}}},
      {"akusan2", make<akusan2>, images("Image\\akusan2.png"), {300, stand50}, 31,
       {{1, 1}, {15, blank}, {28, 0}}},
      {"akusan3", make<akusan3>, images("Image\\akusan3.png"), {300, stand50}, 31,
       {{1, 1}, {15, blank}, {28, 0}}},
      {"akusan4", make<akusan4>, images("Image\\akusan4.png"), {300, stand50}, 31,
       {{1, 1}, {15, blank}, {28, 0}}},
      {"laly3", make<laly3>, images("Image\\laly3.png"), {300, 100}, 31,
       {{0, 0}, {13, 1}, {29, blank}}},
      {"laly5", make<laly5>, images("Image\\laly4.png"), {300, 100}, 31,
       {{0, 0}, {13, 1}, {29, blank}}},
      {"mimizu1: seven frames a cell", make<mimizu1>, images("Image\\mimizu01.png"), {300, stand50},
       29, {{0, 4}, {6, 4}, {7, 5}, {14, 6}, {21, 7}, {27, 7}}},
      {"mimizu2", make<mimizu2>, images("Image\\mimizu02.png"), {300, stand50}, 29,
       {{0, 4}, {27, 7}}},
      {"mimizu3", make<mimizu3>, images("Image\\mimizu03.png"), {300, stand50}, 29,
       {{0, 4}, {27, 7}}},
      {"sanme", make<sanme>, images("Image\\sanme.png"), {300, stand50}, 29,
       {{0, 0}, {15, 0}, {27, 0}}},
      {"sanmeura", make<sanmeura>, images("Image\\sanmeura.png"), {300, stand50}, 29,
       {{0, 0}, {27, 0}}},
      {"seikisi", make<seikisi>, images("Image\\seikisi.png"), {300, stand50}, 29,
       {{0, 0}, {27, 0}}},
      {"mekani1 blinks from timer 1", make<mekani1>, images("Image\\mekani01.png"), {300, stand50},
       31, {{0, 2}, {1, blank}, {2, 2}, {29, blank}, {30, 2}}},
      {"mentai1", make<mentai1>, images("Image\\mentai01.png"), {300, stand100}, 29,
       {{0, 1}, {27, 1}}},
      {"daban", make<daban>, images("Image\\daban.png"), {300, stand100}, 31,
       {{0, 2}, {1, blank}, {2, 2}, {29, blank}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::unique_ptr<ENEMY> e = c.build();
    place(*e, c.where);
    stage.kill_total = 0;
    headless::clear_sound_log();
    EXPECT_EQ(hit_with_fire(*e, 1000), e->max_hp);
    EXPECT_EQ(stage.kill_count(), 1);
    std::vector<kit_handle> images_by_timer;
    while (e->alive == 1 && images_by_timer.size() < 100) {
      stage.update(player);
      images_by_timer.push_back(e->image);
    }
    EXPECT_EQ(static_cast<int32_t>(images_by_timer.size()), c.frames);
    EXPECT_EQ(e->state, 10);
    for (const auto& [timer, cell] : c.cells) {
      ASSERT_LT(static_cast<size_t>(timer), images_by_timer.size());
      const kit_handle want = cell == blank ? blank_image() : c.sheet[cell];
      EXPECT_EQ(images_by_timer[timer], want) << "timer " << timer;
    }
    EXPECT_EQ(count_log("play Sound\\nochi00.wav"), 1);
    EXPECT_EQ(stage.kill_count(), 1) << "one kill, whatever the dying frames";
    clear_slots();
  }
}

TEST_F(Shooters, OnlyMekani1HurtsByTouch) {
  const struct {
    const char* name;
    maker build;
    scene where;
    int32_t damage;
  } cases[] = {
      {"akusan", make<akusan>, {300, stand50}, 0},
      {"akusan2", make<akusan2>, {300, stand50}, 0},
      {"akusan3", make<akusan3>, {300, stand50}, 0},
      {"akusan4", make<akusan4>, {300, stand50}, 0},
      {"laly3", make<laly3>, {300, 100}, 0},
      {"laly5", make<laly5>, {300, 100}, 0},
      {"mimizu1", make<mimizu1>, {300, stand50}, 0},
      {"mimizu2", make<mimizu2>, {300, stand50}, 0},
      {"mimizu3", make<mimizu3>, {300, stand50}, 0},
      {"sanme", make<sanme>, {300, stand50}, 0},
      {"sanmeura", make<sanmeura>, {300, stand50}, 0},
      {"seikisi", make<seikisi>, {300, stand50}, 0},
      {"mekani1", make<mekani1>, {300, stand50}, 40},
      {"mentai1", make<mentai1>, {300, stand100}, 0},
      {"daban", make<daban>, {300, stand100}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::unique_ptr<ENEMY> e = c.build();
    scene where = c.where;
    where.player_x = where.x + 10;
    where.player_y = where.y + 10;
    place(*e, where);
    player.hp = 500;
    player.blink = 0;
    stage.update(player);
    EXPECT_EQ(player.hp, 500 - c.damage);
    clear_slots();
  }
}

}  // namespace
