// The afterimage fighter's two fights, each fielded in a 640x480 room whose
// edges are its walls: the bout of rest, dashes, volleys and lying, the
// volley widening with the HP, the lying hit box, the second fight's
// choices and set pieces, its half-HP phase, their dying and kill count.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <span>
#include <vector>

#include "enemies/flyer_arena.h"
#include "enemies/siramu.h"
#include "enemies/siramu2.h"
#include "platform/headless.h"

namespace {

using angles::pi;

class Siramu : public flyer_arena {
 protected:
  static constexpr int32_t room_height = 480;

  void SetUp() override {
    flyer_arena::SetUp();
    stage.map.load(640, room_height, std::span<const int32_t>{});
    place_player(100, 420);
    shield_player();
  }

  // Out of every shot's reach, so no hit draws a random number.
  void shield_player() { player.blink = 1000000; }

  // The random source left just before the first draw of random_up_to(100)
  // that the band accepts.
  static void draw_next_in(const std::function<bool(int32_t)>& band) {
    skip_draws(draws_before(100, band));
  }

  // The shots of the table by kind, counted.
  static std::map<int32_t, int32_t> kinds_of(const ENEMY& e) {
    std::map<int32_t, int32_t> counted;
    for (const shot& s : e.shots) {
      if (s.kind != shot::free_kind) ++counted[s.kind];
    }
    return counted;
  }
};

TEST_F(Siramu, ConstantTables) {
  const struct {
    const char* name;
    maker make;
    int32_t hp;
  } rows[] = {{"siramu", make<siramu>, 2600}, {"siramu2", make<siramu2>, 5000}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const auto e = row.make();
    EXPECT_EQ(e->max_hp, row.hp);
    EXPECT_EQ(e->width, 50);
    EXPECT_EQ(e->height, 100);
    EXPECT_EQ(e->power, 45);
    EXPECT_EQ(e->shot_slots, 500);
    EXPECT_EQ(e->element, 0);
    EXPECT_EQ(e->flying, 1);
    EXPECT_EQ(e->has_contact_shot, 0);
    for (const int32_t a : e->affinity) EXPECT_EQ(a, ENEMY::normal);
  }
}

// A bout: 31 frames of rest, five dashes of 21 frames each followed by a
// 40-frame volley, then the fall and 131 frames on the floor.
TEST_F(Siramu, BoutOfFiveVolleysEndsLyingOnTheFloor) {
  const fielded e = field(make<siramu>, 400, 150);
  std::vector<std::pair<int32_t, int32_t>> spans;  // (state, frames)
  int32_t trails = 0;
  while (spans.size() < 13) {
    const int32_t in = e->state;
    int32_t frames = 0;
    while (e->state == in && frames < 1000) {
      e->tick(player);
      ++frames;
      if (in == 1 && e->trail_count > 0) ++trails;
      if (in == 3 && e->state == 3) {
        ASSERT_EQ(e->width, 100);
        ASSERT_EQ(e->height, 50);
      }
    }
    spans.emplace_back(in, frames);
  }
  const std::vector<int32_t> states{0, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 3, 0};
  for (size_t i = 0; i < spans.size(); ++i) EXPECT_EQ(spans[i].first, states[i]) << "span " << i;
  EXPECT_EQ(spans[0].second, 31);
  for (size_t i = 1; i <= 9; i += 2) {
    EXPECT_EQ(spans[i].second, 21) << "dash " << i;
    EXPECT_EQ(spans[i + 1].second, 40) << "volley " << i;
  }
  EXPECT_GT(trails, 0) << "the dashes leave a trail";
  EXPECT_EQ(kinds_of(*e), (std::map<int32_t, int32_t>{{105, 15}}));
  EXPECT_EQ(count_log("play Sound\\e_siramu1.wav"), 25) << "five casts a volley";

  // Lying: the fall lands it on the floor, then 131 frames there; it
  // stands up 50 px higher.
  const int32_t fall_frames = spans[11].second - 131;
  EXPECT_GE(fall_frames, 1);
  EXPECT_EQ(e->width, 50);
  EXPECT_EQ(e->height, 100);
  EXPECT_EQ(e->y, room_height - 100);
}

// The volley at frame 40: blades in mode 2 from the left edge at mid
// height, three at full HP, five below two thirds, seven below one third.
TEST_F(Siramu, VolleyWidensAsTheHpFalls) {
  const struct {
    int32_t hp;
    std::vector<double> offsets;
  } rows[] = {
      {2600, {0, pi / 12, -pi / 12}},
      {1733, {0, pi / 12, -pi / 12}},
      {1732, {0, pi / 12, -pi / 12, pi / 9, -pi / 9}},
      {866, {0, pi / 12, -pi / 12, pi / 9, -pi / 9}},
      {865, {0, pi / 12, -pi / 12, pi / 9, -pi / 9, pi / 6, -pi / 6}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.hp);
    const fielded e = field(make<siramu>, 400, 150);
    e->hp = row.hp;
    e->state = 2;
    e->state_timer = 39;
    e->tick(player);
    EXPECT_EQ(e->state, 1);
    EXPECT_EQ(e->anim_counter, 1);
    const double aim = aim_from(425, 200, player);
    ASSERT_EQ(kinds_of(*e)[105], static_cast<int32_t>(row.offsets.size()));
    for (size_t i = 0; i < row.offsets.size(); ++i) {
      const shot& s = e->shots[i];
      EXPECT_DOUBLE_EQ(s.angle, aim + row.offsets[i]) << "blade " << i;
      EXPECT_EQ(s.x, 400);
      EXPECT_EQ(s.y, 200 - 25);
      EXPECT_EQ(s.mode, 2);
      EXPECT_EQ(s.power, 45);
    }
  }
}

// A dash into a wall stops on that axis for the rest of the dash and goes
// on along the other.
TEST_F(Siramu, DashIntoAWallKeepsTheOtherAxis) {
  const fielded e = field(make<siramu>, 560, 100);
  e->state = 1;
  e->state_timer = 1;
  e->param_a = 20;
  e->param_b = 20;
  for (int32_t i = 0; i < 3; ++i) e->tick(player);
  EXPECT_EQ(e->x, 590);
  EXPECT_EQ(e->y, 160);
}

// Lying on the floor the body is 100 wide and 50 high: a shot at a
// standing fighter's head height misses, one low beside it hits.
TEST_F(Siramu, LyingBodyIsHitLow) {
  const fielded e = field(make<siramu>, 300, 200);
  e->state = 3;
  while (e->state_timer < 100) e->tick(player);
  ASSERT_EQ(e->y, room_height - 50);
  ASSERT_EQ(e->x, 250);
  const struct {
    const char* name;
    int32_t x, y;
    int32_t damage;
  } rows[] = {{"head height", 250, room_height - 100, 0},
              {"low, beside", 330, room_height - 40, 30}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    e->blink = 0;
    const int32_t before = e->hp;
    player.shots[0] = test_shot(2, row.x, row.y, 30, 30, 9);
    stage.update(player);
    EXPECT_EQ(before - e->hp, row.damage);
  }
}

// Lying, the body is drawn turned on its side whatever the blink; standing,
// it blinks two frames on and two off.
TEST_F(Siramu, LyingBodyIsDrawnThroughTheBlink) {
  const kit_handle picture = make_empty_image(50, 100, 0);
  const struct {
    const char* name;
    int32_t state, blink;
    int64_t draws;
  } rows[] = {{"standing", 0, 0, 1}, {"standing, blinking", 0, 2, 0}, {"lying, blinking", 3, 2, 1}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const fielded e = field(make<siramu2>, 300, 200);
    e->state = row.state;
    e->blink = row.blink;
    e->image = picture;
    const int64_t before = headless::draw_calls();
    e->draw();
    EXPECT_EQ(headless::draw_calls() - before, row.draws);
  }
}

TEST_F(Siramu, DyingSequences) {
  const struct {
    const char* name;
    maker make;
  } rows[] = {{"siramu", make<siramu>}, {"siramu2", make<siramu2>}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const fielded e = field(row.make, 400, 150);
    strike_down(*e, e->max_hp);
    ASSERT_EQ(e->hp, 0);
    const dying_watch watch = watch_dying(*e, [&](int32_t frame) {
      EXPECT_EQ(e->image, siramu::sheet[2]) << "dying frame " << frame;
    });
    EXPECT_EQ(watch.frames, 29);
    EXPECT_EQ(count_log("play Sound\\nochi00.wav"), 0) << "silent";
    EXPECT_EQ(stage.kill_count(), 1);
  }
}

// The second fight's dash lasts 11 frames; then, by one draw: the half-HP
// phase (once, from the first dash after a rest), the set pieces (only
// after a rest) or a volley.
TEST_F(Siramu, Siramu2ChoosesAfterItsDash) {
  const auto any = [](int32_t) { return true; };
  const auto curtain_band = [](int32_t r) { return r >= 50 && r <= 74; };
  const auto orbit_band = [](int32_t r) { return r >= 75; };
  const auto low = [](int32_t r) { return r < 50; };
  const struct {
    const char* name;
    int32_t hp, power, volleys;
    std::function<bool(int32_t)> band;
    int32_t next;
  } rows[] = {
      {"below half, after a rest", 2499, 45, 0, any, 6},
      {"below half, mid-bout", 2499, 45, 2, any, 2},
      {"curtain", 5000, 45, 0, curtain_band, 4},
      {"orbit", 5000, 45, 0, orbit_band, 5},
      {"a low draw", 5000, 45, 0, low, 2},
      {"mid-bout", 5000, 45, 1, curtain_band, 2},
      {"phase over", 2499, 50, 0, curtain_band, 4},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const fielded e = field(make<siramu2>, 300, 150);
    e->hp = row.hp;
    e->power = row.power;
    e->anim_counter = row.volleys;
    e->state = 1;
    e->state_timer = 10;
    draw_next_in(row.band);
    e->tick(player);
    EXPECT_EQ(e->state, row.next);
    EXPECT_EQ(e->state_timer, 0);
  }

  const fielded e = field(make<siramu2>, 300, 150);
  e->state = 1;
  int32_t frames = 0;
  while (e->state == 1 && frames < 100) {
    e->tick(player);
    ++frames;
  }
  EXPECT_EQ(frames, 11);
}

// The curtain: placed at (375, 250) at frame 30, blades falling from six
// stage points every 30 frames, winds at the player after frame 200
// (spinning faster below half HP); on the floor at 440.
TEST_F(Siramu, Siramu2Curtain) {
  const struct {
    int32_t hp;
    int32_t wind_mode;
  } rows[] = {{5000, 3}, {2499, 5}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.hp);
    const fielded e = field(make<siramu2>, 100, 100);
    e->hp = row.hp;
    e->state = 4;
    std::map<int32_t, std::vector<shot>> by_frame;
    while (e->state == 4) {
      std::vector<int32_t> before;
      for (const shot& s : e->shots) before.push_back(s.kind);
      e->tick(player);
      if (e->state_timer == 30) {
        EXPECT_EQ(e->x, 375);
        EXPECT_EQ(e->y, 250);
      }
      for (size_t i = 0; i < e->shots.size(); ++i) {
        if (before[i] == shot::free_kind && e->shots[i].kind != shot::free_kind) {
          by_frame[e->state == 4 ? e->state_timer : 440].push_back(e->shots[i]);
        }
      }
    }
    EXPECT_EQ(e->state, 3);
    EXPECT_EQ(by_frame.size(), 14u) << "every 30 frames from 30 to 420";
    EXPECT_EQ(kinds_of(*e), (std::map<int32_t, int32_t>{{20, 24}, {105, 84}}));
    const std::vector<shot>& first = by_frame.at(30);
    ASSERT_EQ(first.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
      EXPECT_EQ(first[i].x, 150.0 * static_cast<double>(i));
      EXPECT_EQ(first[i].y, 50);
      EXPECT_DOUBLE_EQ(first[i].angle, angles::half_pi);
      EXPECT_EQ(first[i].mode, 2);
    }
    ASSERT_EQ(by_frame.at(210).size(), 9u);
    const shot& wind = by_frame.at(210)[6];
    EXPECT_EQ(wind.kind, 20);
    EXPECT_EQ(wind.power, 22);
    EXPECT_EQ(wind.mode, row.wind_mode);
    EXPECT_EQ(wind.x, 375);
    EXPECT_EQ(wind.y, 275);
  }
}

// The orbit: a circle of radius 125 about (400, 365), one turn in 120
// frames, a wind at its centre every 10 frames; on the floor at 500.
TEST_F(Siramu, Siramu2Orbit) {
  const fielded e = field(make<siramu2>, 100, 100);
  e->state = 5;
  while (e->state_timer < 70) e->tick(player);
  // 7π/6 round: cos -0.866, sin -0.5.
  EXPECT_EQ(e->x, 266);
  EXPECT_EQ(e->y, 252);
  const shot* inwards = nullptr;
  for (const shot& s : e->shots) {
    if (s.kind == 20) inwards = &s;
  }
  ASSERT_NE(inwards, nullptr);
  EXPECT_EQ(inwards->x, 266 + 25 - 15);
  EXPECT_EQ(inwards->y, 252 + 50 - 15);
  EXPECT_DOUBLE_EQ(inwards->angle, 70 * pi / 60 + pi);
  EXPECT_EQ(inwards->mode, 3);
  EXPECT_EQ(inwards->power, 22);
  while (e->state == 5) e->tick(player);
  EXPECT_EQ(e->state_timer, 0);
  EXPECT_EQ(e->state, 3);
  // Winds at 60, 70, ..., 490, and three at the player at 90, 210, 330, 450.
  EXPECT_EQ(kinds_of(*e), (std::map<int32_t, int32_t>{{20, 44 + 12}}));
}

// Below half HP after a rest: cut-in 21, an orbit one way in 100-frame
// turns, a pause, the other way round; then power 50, on the floor, and
// the phase never again.
TEST_F(Siramu, Siramu2HalfHpPhaseComesOnce) {
  const fielded e = field(make<siramu2>, 300, 150);
  e->hp = 2400;
  e->state = 1;
  e->state_timer = 10;
  e->tick(player);
  ASSERT_EQ(e->state, 6);
  headless::clear_sound_log();
  stage.modal_flag = 0;
  e->tick(player);
  EXPECT_EQ(count_log("play Sound\\e_cutin.wav"), 1) << "cut-in 21";
  EXPECT_EQ(stage.modal_ran(), 1);
  const struct {
    int32_t t, x, y;
  } places[] = {{70, 336, 196}, {610, 301, 213}};  // 1.4π round; 12.7π the other way
  int32_t paused_x = 0;
  for (const auto& place : places) {
    while (e->state_timer < place.t) {
      e->tick(player);
      if (e->state_timer == 476) paused_x = e->x;
      if (e->state_timer == 499) {
        EXPECT_EQ(e->x, paused_x) << "still from 475 to 499";
      }
    }
    EXPECT_EQ(e->x, place.x) << "t " << place.t;
    EXPECT_EQ(e->y, place.y) << "t " << place.t;
  }
  while (e->state == 6) e->tick(player);
  EXPECT_EQ(e->state, 3);
  EXPECT_EQ(e->power, 50);
  EXPECT_EQ(kinds_of(*e), (std::map<int32_t, int32_t>{{105, 104 + 4 + 112 + 4}}));
  for (const shot& s : e->shots) {
    if (s.kind == 105) {
      ASSERT_EQ(s.mode, 0);
      ASSERT_EQ(s.power, 45);
    }
  }
  EXPECT_EQ(count_log("play Sound\\e_siramu1.wav"), 14 + 104 + 112);

  e->state = 1;
  e->state_timer = 10;
  e->anim_counter = 0;
  e->tick(player);
  EXPECT_NE(e->state, 6) << "power 50 marks the phase as done";
}

}  // namespace
