// The god of the finale in both forms, each fielded in a 640x480 room whose
// edges are its walls: the barrier and what passes it, the patterns' shots
// by frame, the freezing attack and the music around it, the true form's
// drifts, phases, great attack and charge, their dying and kill count.
#include <gtest/gtest.h>

#include <SDL2/SDL_mixer.h>

#include <array>
#include <map>
#include <set>
#include <span>
#include <vector>

#include "core/settings.h"
#include "enemies/flyer_arena.h"
#include "enemies/horigod3.h"
#include "enemies/sensei5.h"
#include "fixtures/enemy_maker.h"
#include "platform/headless.h"
#include "platform/internal.h"

namespace {

using angles::half_pi;
using angles::pi;
using angles::two_pi;

class FinaleGods : public flyer_arena {
 protected:
  void SetUp() override {
    flyer_arena::SetUp();
    stage.map.load(640, 480, std::span<const int32_t>{});
    place_player(300, 420);
    shield_player();
    saved_bgm_volume_ = bgm_volume;
  }
  void TearDown() override {
    bgm_volume = saved_bgm_volume_;
    flyer_arena::TearDown();
  }

  // Out of every shot's reach, so no hit draws a random number.
  void shield_player() { player.blink = 1000000; }

  // sensei5 through its first seven frames: the barrier is up.
  void raise_barrier(ENEMY& e) {
    for (int32_t i = 0; i < 7; ++i) e.tick(player);
    ASSERT_EQ(e.state, 0);
  }

  // The shots one tick fired (the slots that were free before it).
  std::vector<shot> fired_by_tick(ENEMY& e) {
    std::vector<int32_t> free_before;
    for (size_t i = 0; i < e.shots.size(); ++i) {
      if (e.shots[i].kind == shot::free_kind) free_before.push_back(static_cast<int32_t>(i));
    }
    e.tick(player);
    std::vector<shot> fired;
    for (const int32_t i : free_before) {
      if (e.shots[static_cast<size_t>(i)].kind != shot::free_kind) {
        fired.push_back(e.shots[static_cast<size_t>(i)]);
      }
    }
    return fired;
  }

  // The music stream's mixer level.
  static int music_level() { return Mix_VolumeMusic(-1); }

 private:
  int32_t saved_bgm_volume_ = 255;
};

TEST_F(FinaleGods, ConstantTables) {
  constexpr int32_t F = enemy_flag::flying;
  constexpr int32_t C = enemy_flag::contact;
  const struct {
    const char* name;
    maker make;
    int32_t hp, width, height, power, shots, element, flags;
  } rows[] = {
      {"sensei5", make<sensei5>, 1250, 200, 200, 20, 400, 0, F},
      {"horigod3", make<horigod3>, 7000, 200, 200, 45, 200, 7, F | C},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const auto e = row.make();
    const int32_t contact = (row.flags & C) != 0 ? 1 : 0;
    expect_class_numbers(*e, {row.hp, row.width, row.height, row.power, row.shots, 1, contact, {}});
    EXPECT_EQ(e->element, row.element);
  }
}

TEST_F(FinaleGods, Sensei5RaisesItsBarrierOnceAndOnlyElementNinePasses) {
  const fielded e = field(make<sensei5>, 200, 100);
  e->tick(player);
  EXPECT_EQ(e->state, 7) << "its first choice raises the barrier";
  for (int32_t t = 1; t <= 5; ++t) {
    e->tick(player);
    ASSERT_EQ(e->state, 7);
    EXPECT_EQ(e->affinity[0], ENEMY::normal);
  }
  stage.modal_flag = 0;
  e->tick(player);
  EXPECT_EQ(count_log("play Sound\\e_cutin.wav"), 1) << "cut-in 0 at t 6";
  EXPECT_EQ(stage.modal_ran(), 1);
  EXPECT_EQ(e->state, 0);
  for (int32_t element = 0; element < ENEMY::affinity_count; ++element) {
    EXPECT_EQ(e->affinity[static_cast<size_t>(element)],
              element == 9 ? ENEMY::normal : ENEMY::immune)
        << "element " << element;
  }

  const struct {
    int32_t element;
    int32_t damage;
  } hits[] = {{0, 0}, {3, 0}, {7, 0}, {9, 40}};
  for (const auto& hit : hits) {
    SCOPED_TRACE(hit.element);
    const int32_t before = e->hp;
    player.shots[0] = test_shot(2, e->x, e->y, 200, 40, hit.element);
    e->blink = 0;
    stage.update(player);
    EXPECT_EQ(before - e->hp, hit.damage);
  }
  player.shots[0].reset();
  headless::clear_sound_log();
  for (int32_t i = 0; i < 300; ++i) stage.update(player);
  EXPECT_EQ(count_log("play Sound\\e_cutin.wav"), 0) << "raised once, for good";
}

// Each pattern forced from its first frame: the frames of its volleys, the
// kinds and numbers of its shots, and its length.
TEST_F(FinaleGods, Sensei5PatternsFireInTheirCastingSpans) {
  const struct {
    int32_t pattern;
    int32_t kind;
    int32_t shots;
    int32_t first_frame, last_frame;  // t of the first and last shots
    std::vector<int32_t> absent;      // volley frames that must stay quiet
    int32_t length;                   // frames until the choice
  } rows[] = {
      {1, 5, 50, 70, 119, {}, 160},
      // Walls at t = 27 modulo 32 of the doubled timer, none in 310-360,
      // none after the doubling ends.
      {2, 76, 90, 59, 571, {315, 347, 603}, 374},
      {3, 5, 120, 101, 291, {301, 306}, 230},
      // Fans of 8 every 10 frames, three straight ones every 20.
      {4, 5, 152, 35, 185, {5, 15, 25, 195}, 250},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.pattern);
    const fielded e = field(make<sensei5>, 220, 140);
    raise_barrier(*e);
    e->state = row.pattern;
    e->state_timer = 0;
    e->param_b = row.pattern;
    std::map<int32_t, std::vector<shot>> by_frame;  // by the timer after the frame
    int32_t frames = 0;
    while (e->state == row.pattern && frames < 1000) {
      std::vector<shot> fired = fired_by_tick(*e);
      ++frames;
      if (!fired.empty()) by_frame[e->state == row.pattern ? e->state_timer : -1] = fired;
    }
    EXPECT_EQ(frames, row.length);
    int32_t count = 0;
    for (const auto& [t, fired] : by_frame) {
      for (const shot& s : fired) {
        EXPECT_EQ(s.kind, row.kind) << "t " << t;
        EXPECT_EQ(s.power, 10) << "half its power";
        ++count;
      }
    }
    EXPECT_EQ(count, row.shots);
    ASSERT_FALSE(by_frame.empty());
    EXPECT_EQ(by_frame.begin()->first, row.first_frame);
    EXPECT_EQ(by_frame.rbegin()->first, row.last_frame);
    for (const int32_t t : row.absent) EXPECT_EQ(by_frame.count(t), 0u) << "t " << t;
  }
}

TEST_F(FinaleGods, Sensei5NeverRunsOnePatternTwiceInARow) {
  const fielded e = field(make<sensei5>, 220, 140);
  raise_barrier(*e);
  std::vector<int32_t> patterns;
  for (int32_t frame = 0; frame < 6000 && patterns.size() < 12; ++frame) {
    const int32_t before = e->state;
    stage.update(player);
    if (before == 0) patterns.push_back(e->state);
  }
  ASSERT_EQ(patterns.size(), 12u);
  std::set<int32_t> seen;
  for (size_t i = 0; i < patterns.size(); ++i) {
    EXPECT_GE(patterns[i], 1);
    EXPECT_LE(patterns[i], 4);
    if (i > 0) {
      EXPECT_NE(patterns[i], patterns[i - 1]) << "choice " << i;
    }
    seen.insert(patterns[i]);
  }
  EXPECT_EQ(seen.size(), 4u) << "the fixed seed reaches every pattern";
}

// Below 1000 HP the next choice freezes the air: silence and cut-in 26 at
// frame 90, 196 ice shots at 130, the music back at 250; never again.
TEST_F(FinaleGods, Sensei5FreezesOnceInSilence) {
  bgm_volume = 200;
  set_music_volume(255);
  const fielded e = field(make<sensei5>, 300, 60);
  raise_barrier(*e);
  e->hp = 999;
  e->tick(player);
  ASSERT_EQ(e->state, sensei5::freeze_state);
  EXPECT_EQ(e->scratch, 1);
  headless::clear_sound_log();
  std::map<int32_t, std::vector<shot>> by_frame;
  while (e->state == sensei5::freeze_state && e->state_timer < 249) {
    if (e->state_timer == 89) {
      EXPECT_EQ(music_level(), 128) << "still playing before 90";
    }
    std::vector<shot> fired = fired_by_tick(*e);
    if (!fired.empty()) by_frame[e->state_timer] = fired;
    if (e->state_timer == 90) {
      EXPECT_EQ(music_level(), 0);
      EXPECT_EQ(count_log("play Sound\\e_cutin.wav"), 1);
      EXPECT_EQ(e->facing, 0);
    }
  }
  ASSERT_EQ(by_frame.size(), 1u);
  EXPECT_EQ(by_frame.begin()->first, 130);
  const std::vector<shot>& ice = by_frame.begin()->second;
  ASSERT_EQ(ice.size(), 196u);
  for (const shot& s : ice) {
    EXPECT_EQ(s.kind, 57);
    EXPECT_EQ(s.power, 600) << "30 times its power";
  }
  EXPECT_EQ(ice.front().x, e->x + 100);
  EXPECT_EQ(ice.front().y, e->y + 150);
  EXPECT_EQ(count_log("play Sound\\e_freeze.wav"), 1);
  EXPECT_EQ(music_level(), 0);
  e->tick(player);
  EXPECT_EQ(e->state, 0);
  EXPECT_EQ(music_level(), platform_internal::mixer_level(200)) << "the configured volume";
  e->tick(player);
  EXPECT_NE(e->state, sensei5::freeze_state) << "once per fight";
}

// Leaving the freeze early, by the god's death or the player's, brings the
// music back at once.
TEST_F(FinaleGods, Sensei5LeftFrozenStillRestoresTheMusic) {
  const struct {
    const char* name;
    bool god_beaten;
  } rows[] = {{"the god beaten", true}, {"the player beaten", false}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    bgm_volume = 180;
    set_music_volume(255);
    place_player(300, 420);
    shield_player();
    const fielded e = field(make<sensei5>, 300, 60);
    raise_barrier(*e);
    e->hp = 999;
    while (e->state_timer < 150) e->tick(player);
    ASSERT_EQ(e->state, sensei5::freeze_state);
    ASSERT_EQ(music_level(), 0);
    if (row.god_beaten) {
      e->hp = 0;
    } else {
      player.hp = 0;
    }
    e->tick(player);
    EXPECT_NE(e->state, sensei5::freeze_state);
    if (row.god_beaten) {
      EXPECT_EQ(e->state, 10);
    }
    EXPECT_EQ(music_level(), platform_internal::mixer_level(180));
  }
}

TEST_F(FinaleGods, Sensei5DiesInTwentyEightFramesAndItsRingStops) {
  const fielded e = field(make<sensei5>, 220, 140);
  raise_barrier(*e);
  player.blink = 0;
  place_player(20, 20);
  strike_down(*e, 2000);  // its 200 px square covered
  ASSERT_EQ(e->hp, 0);
  EXPECT_EQ(stage.kill_count(), 1);
  const int32_t ring = e->anim_counter;
  const dying_watch watch = watch_dying(*e);
  const std::vector<kit_handle>& pictures = watch.pictures;
  EXPECT_EQ(watch.frames, 29);
  EXPECT_EQ(count_log("play Sound\\nochi00.wav"), 1);
  EXPECT_EQ(stage.kill_count(), 1);
  EXPECT_EQ(e->anim_counter, ring) << "the ring freezes with the HP at 0";
  const image_group sheet = images("Image\\sensei.png");
  EXPECT_EQ(pictures[0], sheet[0]);
  EXPECT_EQ(pictures[10], sheet[1]);
  EXPECT_EQ(pictures[27], sheet[2]);
}

// The draws' extras, counted in draw calls: the barrier's six copies once
// it is up; the twenty sparks of the charge, drawn even while the body
// blinks; the great attack's two flashes in its first 15 frames.
TEST_F(FinaleGods, DrawsTheirBarrierSparksAndFlash) {
  const kit_handle picture = make_empty_image(200, 200, 0);
  for (const image_group g : {images("Image\\sensei.png"), images("Image\\horigod3.png"),
                              images("Image\\efect42.png")}) {
    for (int32_t c = 0; c < g.count; ++c) image_handles[static_cast<size_t>(g.first + c)] = picture;
  }
  const auto calls = [](ENEMY& e) {
    const int64_t before = headless::draw_calls();
    e.draw();
    return headless::draw_calls() - before;
  };

  const fielded teacher = field(make<sensei5>, 220, 140);
  teacher->tick(player);
  EXPECT_EQ(calls(*teacher), 1) << "the body alone before the barrier";
  for (int32_t t = 1; t <= 6; ++t) teacher->tick(player);
  ASSERT_EQ(teacher->affinity[1], ENEMY::immune);
  EXPECT_EQ(calls(*teacher), 7);

  const struct {
    const char* name;
    int32_t state, timer, blink;
    int64_t draws;
  } rows[] = {
      {"drifting", 1, 10, 0, 1},        {"charging", 3, 10, 0, 21},
      {"charging, blinking", 3, 70, 2, 20}, {"great attack, t 5", 7, 5, 0, 3},
      {"great attack, t 15", 7, 15, 0, 1},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const fielded god = field(make<horigod3>, 220, 140);
    god->state = row.state;
    god->state_timer = row.timer;
    god->blink = row.blink;
    god->image = picture;
    EXPECT_EQ(calls(*god), row.draws);
  }
}

// The true form: a drift of 31 frames with steps from four even draws,
// then the attack by a fifth draw, one pixel narrower.
TEST_F(FinaleGods, Horigod3DriftsThenDrawsItsAttack) {
  const fielded e = field(make<horigod3>, 220, 140);
  rewind_random();
  const auto step = [] {
    const int32_t r1 = random_up_to(1);
    const int32_t r2 = random_up_to(1);
    return (r2 == 1 ? 1 : -1) * (r1 + 1);
  };
  const int32_t step_b = step();
  const int32_t step_a = step();
  const int32_t r = random_up_to(6);
  rewind_random();
  e->tick(player);
  ASSERT_EQ(e->state, 1);
  EXPECT_EQ(e->param_a, step_a);
  EXPECT_EQ(e->param_b, step_b);
  // Facing by its centre against the player's right edge (x 330), before
  // the frame's move; the drift crosses it.
  std::set<int32_t> facings;
  for (int32_t t = 1; t <= 30; ++t) {
    const int32_t facing = centre_x(*e) < player.x + player.width ? 1 : 0;
    e->tick(player);
    ASSERT_EQ(e->state, 1);
    EXPECT_EQ(e->facing, facing) << "t " << t;
    facings.insert(e->facing);
  }
  EXPECT_EQ(facings.size(), 2u);
  EXPECT_EQ(e->x, 220 + 60 * step_a);
  EXPECT_EQ(e->y, 140 + 60 * step_b);
  e->tick(player);
  constexpr std::array<int32_t, 7> attacks{2, 3, 4, 5, 6, 8, 9};
  EXPECT_EQ(e->state, attacks[static_cast<size_t>(r)]);
  EXPECT_EQ(e->width, 199);
}

// Every eighth drift ends in the great attack, whose cut-in clears every
// shot but the body box; after it the countdown starts again.
TEST_F(FinaleGods, Horigod3GreatAttackComesAtTheEighthDriftEnd) {
  const fielded e = field(make<horigod3>, 220, 140);
  std::vector<int32_t> widths;
  std::vector<int32_t> after_drift;
  for (int32_t frame = 0; frame < 5000 && after_drift.size() < 9; ++frame) {
    const bool drift_end = e->state == 1 && e->state_timer == 30;
    e->tick(player);
    for (shot& s : e->shots) s.update();
    if (drift_end) {
      after_drift.push_back(e->state);
      widths.push_back(e->width);
    }
    if (e->state == horigod3::great_attack_state && e->state_timer == 19) {
      for (size_t i = 1; i < 50; ++i) e->shots[i] = test_shot(5, 0, 0, 25, 1);
      headless::clear_sound_log();
      e->tick(player);
      EXPECT_EQ(count_log("play Sound\\e_cutin.wav"), 1) << "cut-in 27 at t 20";
      EXPECT_EQ(e->shots[0].kind, shot::contact_kind);
      for (size_t i = 1; i < e->shots.size(); ++i) ASSERT_EQ(e->shots[i].kind, shot::free_kind);
    }
  }
  ASSERT_EQ(after_drift.size(), 9u);
  for (size_t i = 0; i < 7; ++i) {
    EXPECT_NE(after_drift[i], horigod3::great_attack_state) << "drift " << i;
    EXPECT_EQ(widths[i], 199 - static_cast<int32_t>(i));
  }
  EXPECT_EQ(after_drift[7], horigod3::great_attack_state);
  EXPECT_EQ(widths[7], 200);
  EXPECT_EQ(widths[8], 199);
}

// The phases change only at a drift's end: below 4000 the first cut-in,
// and only at a later drift end below 1500 the second.
TEST_F(FinaleGods, Horigod3TakesItsPhasesInOrder) {
  const fielded e = field(make<horigod3>, 220, 140);
  const auto end_drift = [&] {
    e->state = 1;
    e->state_timer = 30;
    e->tick(player);
  };
  e->hp = 1499;
  end_drift();
  EXPECT_EQ(e->state, 11) << "the 4000 phase first";
  EXPECT_EQ(e->scratch, 1);
  for (int32_t t = 1; t < 80; ++t) e->tick(player);
  EXPECT_EQ(count_log("play Sound\\e_cutin.wav"), 0);
  stage.modal_flag = 0;
  e->tick(player);
  EXPECT_EQ(count_log("play Sound\\e_cutin.wav"), 1) << "cut-in 11 at t 80";
  EXPECT_EQ(stage.modal_ran(), 1);
  EXPECT_EQ(e->scratch, 2);
  EXPECT_EQ(e->state, 0);
  end_drift();
  EXPECT_EQ(e->state, 12);
  EXPECT_EQ(e->scratch, 3);
  for (int32_t t = 1; t <= 80; ++t) e->tick(player);
  EXPECT_EQ(count_log("play Sound\\e_cutin.wav"), 2) << "cut-in 12";
  EXPECT_EQ(e->scratch, 4);
  end_drift();
  EXPECT_NE(e->state, 11);
  EXPECT_NE(e->state, 12);
}

// After the cut-ins, light falls from the top edge by the player and, in
// the last phase, two darker shots cross in from the top corners; never
// during the great attack.
TEST_F(FinaleGods, Horigod3RainFollowsThePhase) {
  const struct {
    int32_t phase, counter, state;
    std::vector<int32_t> kinds;
  } rows[] = {
      {0, 100, 2, {}},       {2, 100, 2, {60}},     {2, 125, 2, {}},
      {4, 100, 2, {60}},     {4, 125, 2, {61, 61}}, {4, 100, horigod3::great_attack_state, {}},
      {4, 200, 10, {60}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << "phase " << row.phase << " counter " << row.counter
                                    << " state " << row.state);
    const fielded e = field(make<horigod3>, 220, 140);
    e->scratch = row.phase;
    e->anim_counter = row.counter;
    e->state = row.state;
    e->state_timer = 40;
    if (row.state == 10) e->hp = 0;
    rewind_random();
    const int32_t r = random_up_to(row.counter % 100 == 0 ? 800 : 300);
    rewind_random();
    const std::vector<shot> fired = fired_by_tick(*e);
    std::vector<int32_t> kinds;
    for (const shot& s : fired) kinds.push_back(s.kind);
    EXPECT_EQ(kinds, row.kinds);
    if (row.kinds == std::vector<int32_t>{60}) {
      EXPECT_EQ(fired[0].x, player.x - 400 + r);
      EXPECT_EQ(fired[0].y, 0);
      EXPECT_DOUBLE_EQ(fired[0].angle, half_pi);
      EXPECT_EQ(fired[0].power, 15);
    }
    if (row.kinds.size() == 2) {
      const double a = r * half_pi / 300;
      EXPECT_DOUBLE_EQ(fired[0].angle, a);
      EXPECT_EQ(fired[0].x, 0);
      EXPECT_DOUBLE_EQ(fired[1].angle, pi - a);
      EXPECT_EQ(fired[1].x, 620);
      EXPECT_EQ(fired[1].mode, 1);
    }
  }
}

// The charging body hurts from t 61 to 164 and at no other time.
TEST_F(FinaleGods, Horigod3HurtsOnlyWhileItCharges) {
  place_player(600, 20);
  shield_player();
  {
    const fielded e = field(make<horigod3>, 220, 200);
    e->state = 3;
    std::set<int32_t> armed;
    while (e->state == 3) {
      e->tick(player);
      if (e->shots[0].active == 1.0) armed.insert(e->state_timer);
    }
    ASSERT_FALSE(armed.empty());
    EXPECT_EQ(*armed.begin(), 61);
    EXPECT_EQ(*armed.rbegin(), 164);
    EXPECT_EQ(e->shots[0].active, 0.0) << "harmless once the charge is over";
  }

  const struct {
    int32_t timer;
    int32_t damage;
  } touches[] = {{10, 0}, {70, 45}};
  for (const auto& touch : touches) {
    SCOPED_TRACE(touch.timer);
    const fielded g = field(make<horigod3>, 220, 200);
    g->state = 3;
    while (g->state_timer < touch.timer - 2) g->tick(player);
    place_player(centre_x(*g) - 15, centre_y(*g) - 15);
    const int32_t before = player.hp;
    stage.update(player);
    EXPECT_EQ(before - player.hp, touch.damage);
  }
}

TEST_F(FinaleGods, Horigod3DiesInTwentyEightFrames) {
  const fielded e = field(make<horigod3>, 220, 140);
  e->tick(player);
  strike_down(*e, 7000);
  ASSERT_EQ(e->hp, 0);
  const dying_watch watch = watch_dying(*e, [&](int32_t frame) {
    EXPECT_EQ(e->image, images("Image\\horigod3.png")[2]) << "dying frame " << frame;
  });
  EXPECT_EQ(watch.frames, 29);
  EXPECT_EQ(count_log("play Sound\\nochi00.wav"), 1);
  EXPECT_EQ(stage.kill_count(), 1);
}

}  // namespace
