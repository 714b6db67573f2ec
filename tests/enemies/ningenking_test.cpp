// The human king's three forms in a boss arena: the swordsman's walk and
// facing, his volleys and crosses by hit points, his charge's contact box
// (off from the first frame of his dying); the giant's counter shots and
// width flag, its beam attacks with their repeats, layouts and modes; the
// colossus's curtains, the one-frame signal and its explosions.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "enemies/duel_arena.h"
#include "enemies/ningenking.h"
#include "enemies/ningenking2.h"
#include "enemies/ningenking3.h"
#include "fixtures/enemy_maker.h"

namespace {

using angles::half_pi;
using angles::pi;

constexpr int32_t king_standing = 450 - 150;
constexpr int32_t giant_standing = 450 - 400;
constexpr image_group king_sheet = images("Image\\ningenking.png");

class HumanKing : public duel_arena {
 protected:
  void SetUp() override {
    duel_arena::SetUp();
    place_player(20, 420);
    shelter_player();
  }
  // A form standing on the floor; land() it before its first think.
  void land(ENEMY& e) {
    e.tick(player);
    ASSERT_EQ(e.grounded, 1);
  }
  static int32_t beams_in_mode(const ENEMY& e, int32_t mode) {
    int32_t n = 0;
    for (const shot& s : e.shots) n += s.kind == 78 && s.mode == mode ? 1 : 0;
    return n;
  }
};

TEST_F(HumanKing, ConstantTables) {
  const struct {
    const char* name;
    maker make;
    int32_t hp, width, height, power, shots;
  } rows[] = {
      {"ningenking", make<ningenking>, 1200, 100, 150, 40, 200},
      {"ningenking2", make<ningenking2>, 3000, 200, 400, 30, 500},
      {"ningenking3", make<ningenking3>, 1600, 400, 400, 30, 500},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    expect_class_numbers(*row.make(),
                         {row.hp, row.width, row.height, row.power, row.shots, 0, 0, {}});
  }
}

// Every 30 frames he turns away from a player within 200 px and towards
// one further off; he walks for (hp - max) * 40 / max + 60 frames.
TEST_F(HumanKing, KeepsHisDistanceForFramesByHitPoints) {
  const struct {
    int32_t gap;  // his centre x less the player's
    int32_t facing;
  } facings[] = {{150, 1}, {200, 1}, {201, 0}, {0, 0}, {-200, 0}, {-201, 1}};
  for (const auto& row : facings) {
    SCOPED_TRACE(::testing::Message() << "gap " << row.gap);
    const fielded e = field(make<ningenking>, 270, king_standing, 1 - row.facing);
    land(*e);
    place_player(centre_x(*e) - row.gap - 15, 420);
    e->state_timer = 0;
    e->tick(player);
    EXPECT_EQ(e->facing, row.facing);
    EXPECT_EQ(e->x, 270 + (row.facing == 1 ? 3 : -3));
  }
  const struct {
    int32_t hp, frames;
  } walks[] = {{1200, 60}, {601, 41}, {600, 40}, {1, 21}};
  for (const auto& row : walks) {
    SCOPED_TRACE(::testing::Message() << "hp " << row.hp);
    const fielded e = field(make<ningenking>, 270, king_standing);
    land(*e);
    e->hp = row.hp;
    const state_run run = run_state(*e, 1);
    EXPECT_EQ(run.frames, row.frames);
    EXPECT_EQ(run.next_state, 2);
  }
}

// Above 800 hit points one sword volley; at 800 and below six lunges with
// a volley each, from 500 down with a hop in each.
TEST_F(HumanKing, SwordVolleysByHitPoints) {
  const struct {
    int32_t hp, volleys, frames;
    bool hops;
  } rows[] = {{1200, 1, 50, false}, {801, 1, 50, false}, {800, 6, 195, false}, {500, 6, 195, true}};
  for (const auto& row : rows) {
    SCOPED_TRACE(::testing::Message() << "hp " << row.hp);
    place_player(500, 420);
    const fielded e = field(make<ningenking>, 200, king_standing);
    land(*e);
    e->hp = row.hp;
    int32_t highest = e->y;
    headless::clear_sound_log();
    e->state = 2;
    e->state_timer = 0;
    std::vector<shot> shots;
    std::vector<int32_t> fire_frames;
    int32_t frames = 0;
    while (e->state == 2 && frames < 500) {
      const std::vector<shot> v = tick_fired(*e);
      ++frames;
      if (!v.empty()) fire_frames.push_back(frames);
      shots.insert(shots.end(), v.begin(), v.end());
      highest = std::min(highest, e->y);
    }
    EXPECT_EQ(frames, row.frames);
    EXPECT_EQ(static_cast<int32_t>(fire_frames.size()), row.volleys);
    EXPECT_EQ(fire_frames.front(), 11);
    EXPECT_EQ(count_kind(shots, 53), 10 * row.volleys);
    EXPECT_EQ(count_log("play Sound\\e_upepe.wav"), row.volleys);
    EXPECT_EQ(highest < king_standing, row.hops);
    // The blade down the centre line, then the hilt across; the facing as angle.
    EXPECT_EQ(shots[5].x - shots[0].x, 0);
    EXPECT_EQ(shots[5].y - shots[0].y, 100);
    EXPECT_EQ(shots[6].x - shots[0].x, -20);
    EXPECT_EQ(shots[6].y - shots[0].y, 30);
    EXPECT_EQ(shots[9].x - shots[0].x, 40);
    EXPECT_EQ(shots[0].angle, 1.0) << "facing the player on his right";
    EXPECT_EQ(e->param_a, 0);
  }
}

TEST_F(HumanKing, CrossesByHitPoints) {
  const struct {
    int32_t hp;
    std::vector<int32_t> fire_frames;
    std::vector<double> angles;  // of the crosses, in order
  } rows[] = {
      {1200, {11}, {0.0}},
      {801, {11}, {0.0}},
      {800, {11}, {pi, pi + pi / 4, pi + pi / 2, pi + 3 * pi / 4, pi + pi}},
      {501, {11}, {pi, pi + pi / 4, pi + pi / 2, pi + 3 * pi / 4, pi + pi}},
      {500, {1, 9, 21}, {0.0, 0.0, 0.0}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(::testing::Message() << "hp " << row.hp);
    place_player(500, 420);
    const fielded e = field(make<ningenking>, 200, king_standing);
    land(*e);
    e->hp = row.hp;
    const state_run run = run_state(*e, 3, "Sound\\e_upepe.wav");
    EXPECT_EQ(run.frames, 50);
    EXPECT_EQ(run.next_state, 4);
    EXPECT_EQ(run.fire_frames, row.fire_frames);
    EXPECT_EQ(run.casts, static_cast<int32_t>(row.fire_frames.size()));
    ASSERT_EQ(run.shots.size(), 9 * row.angles.size());
    for (std::size_t c = 0; c < row.angles.size(); ++c) {
      EXPECT_NEAR(run.shots[9 * c].angle, row.angles[c], 1e-12) << "cross " << c;
      EXPECT_EQ(run.shots[9 * c].kind, 65);
    }
  }
}

// The charge arms a slashing contact box of his power from frame 40 and
// puts it away at 120.
TEST_F(HumanKing, ChargeHurtsOnlyWhileItLasts) {
  place_player(500, 420);
  const fielded e = field(make<ningenking>, 60, king_standing);
  land(*e);
  headless::clear_sound_log();
  e->state = 4;
  e->state_timer = 0;
  for (int32_t t = 1; t < 40; ++t) e->tick(player);
  EXPECT_EQ(e->has_contact_shot, 0);
  EXPECT_EQ(e->shots[0].kind, 0);
  EXPECT_EQ(count_log("play Sound\\e_soad.wav"), 1);
  EXPECT_EQ(e->image, king_sheet[4]);
  e->tick(player);  // 40
  EXPECT_EQ(e->has_contact_shot, 1);
  EXPECT_EQ(e->shots[0].kind, 99);
  EXPECT_EQ(e->shots[0].power, 40);
  EXPECT_EQ(e->shots[0].blink, 30);
  EXPECT_EQ(e->shots[0].element, 1);

  player.blink = 0;
  place_player(e->x + 60, 360);  // in the charge's way
  const int32_t before = player.hp;
  stage.update(player);
  EXPECT_EQ(before - player.hp, 40);
  shelter_player();
  for (int32_t i = 0; i < 200 && e->state == 4; ++i) e->tick(player);
  EXPECT_EQ(e->has_contact_shot, 0);
  EXPECT_EQ(e->shots[0].kind, 0);
  EXPECT_LE(e->state, 1);
}

// Beaten in the middle of his charge, he stops hurting from his first
// dying frame: his contact box goes off with him. One kill, no sound.
TEST_F(HumanKing, BeatenMidChargeHisBodyStopsHurting) {
  place_player(500, 420);
  const fielded e = field(make<ningenking>, 60, king_standing);
  land(*e);
  e->state = 4;
  e->state_timer = 0;
  for (int32_t t = 1; t <= 45; ++t) e->tick(player);
  ASSERT_EQ(e->shots[0].active, 1);
  place_player(20, 20);
  headless::clear_sound_log();
  strike(*e, e->max_hp);
  stage.update(player);
  ASSERT_EQ(e->hp, 0);
  EXPECT_EQ(stage.kill_count(), 1);
  player.shots[0].reset();

  player.blink = 0;
  std::vector<kit_handle> pictures;
  while (e->alive == 1 && pictures.size() < 100) {
    place_player(e->x + 35, e->y + 60);  // inside the dying body
    const int32_t before = player.hp;
    stage.update(player);
    pictures.push_back(e->image);
    EXPECT_EQ(player.hp, before) << "dying frame " << pictures.size();
    EXPECT_EQ(e->shots[0].active, 0);
  }
  EXPECT_EQ(pictures.size(), 31u);
  EXPECT_EQ(pictures[0], king_sheet[0]);
  EXPECT_EQ(pictures[1], king_sheet[1]);
  EXPECT_EQ(pictures[15], blank_image());
  EXPECT_EQ(pictures[16], king_sheet[0]);
  EXPECT_EQ(count_log("play Sound\\nochi00.wav"), 0);
  EXPECT_EQ(stage.kill_count(), 1);
}

// A hit narrows the giant to 199 px; at 1000 hit points or below its next
// think widens it again and answers with one counter shot.
TEST_F(HumanKing, GiantAnswersHitsInItsLastPhase) {
  const struct {
    int32_t hp_before_hit;
    int32_t width_after, counters;
  } rows[] = {{1600, 199, 0}, {1100, 200, 1}, {700, 200, 1}, {100, 199, 0}};
  for (const auto& row : rows) {
    SCOPED_TRACE(::testing::Message() << "hp " << row.hp_before_hit);
    stage.set_kill_count(0);
    place_player(600, 20);
    const fielded e = field(make<ningenking2>, 300, giant_standing);
    land(*e);
    e->state = 7;  // a state of its own that does nothing, so only the answer fires
    e->hp = row.hp_before_hit;
    strike(*e, 100);
    stage.update(player);
    ASSERT_EQ(e->width, 199);
    player.shots[0].reset();
    const std::vector<shot> v = tick_fired(*e);
    EXPECT_EQ(e->width, row.width_after);
    ASSERT_EQ(static_cast<int32_t>(v.size()), row.counters);
    if (row.counters == 1) {
      EXPECT_EQ(v[0].kind, 78);
      EXPECT_EQ(v[0].mode, 5);
      EXPECT_EQ(v[0].power, 15);
      EXPECT_EQ(v[0].x, e->x + 50);
      EXPECT_EQ(v[0].y, e->y + 150);
    }
    const std::vector<shot> again = tick_fired(*e);
    EXPECT_TRUE(again.empty()) << "one answer per hit";
  }
}

// Each beam attack: its beams, how often it runs at these hit points and
// its length, back to the aimed fire.
TEST_F(HumanKing, GiantBeamAttacksRepeatAsItWeakens) {
  const struct {
    const char* name;
    int32_t state, hp, beams, sparks, frames;
  } rows[] = {
      {"double rows once", 2, 2500, 11, 0, 180},
      {"double rows twice", 2, 1500, 22, 0, 105 + 180},
      {"double rows three times", 2, 900, 33, 0, 105 + 105 + 180},
      {"walls and columns once", 3, 2001, 8, 0, 180},
      {"walls and columns twice", 3, 2000, 4 + 4 + 4 + 3, 0, 105 + 180},
      {"spray and stop", 4, 2500, 20, 0, 251},
      {"spray and stop with rings", 4, 2000, 20, 60, 251},
      {"six walls once", 5, 2500, 36, 0, 180},
      {"six walls twice", 5, 1500, 72, 0, 105 + 180},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const fielded e = field(make<ningenking2>, 300, giant_standing);
    land(*e);
    e->hp = row.hp;
    const state_run run = run_state(*e, row.state, "Sound\\e_ningenking2.wav");
    EXPECT_EQ(run.frames, row.frames);
    EXPECT_EQ(run.next_state, 1);
    EXPECT_EQ(count_kind(run.shots, 78), row.beams);
    EXPECT_EQ(count_kind(run.shots, 61), row.sparks);
    EXPECT_EQ(e->param_b, 0);
  }
}

// The beams are held in mode 9, released to mode 0 at 65 and held again
// at 105; every beam of the giant's follows, the counter shots included.
TEST_F(HumanKing, GiantReleasesAndHoldsEveryBeam) {
  const fielded e = field(make<ningenking2>, 300, giant_standing);
  land(*e);
  e->fire_shot_mode(1, 0, 0, 0.0, 78, 5);  // a counter shot still flying
  e->state = 2;
  e->state_timer = 0;
  headless::clear_sound_log();
  for (int32_t t = 1; t <= 64; ++t) e->tick(player);
  EXPECT_EQ(beams_in_mode(*e, 9), 11);
  EXPECT_EQ(beams_in_mode(*e, 5), 1);
  EXPECT_EQ(e->param_a, 5 * (64 - 55)) << "the pulse of the first window";
  e->tick(player);  // 65
  EXPECT_EQ(beams_in_mode(*e, 0), 12);
  EXPECT_EQ(count_log("play Sound\\e_ningenking1.wav"), 1);
  for (int32_t t = 66; t <= 105; ++t) e->tick(player);
  EXPECT_EQ(beams_in_mode(*e, 9), 12);
  EXPECT_EQ(count_log("play Sound\\e_ningenking1.wav"), 2);
  EXPECT_EQ(count_log("play Sound\\e_ningenking2.wav"), 2);
}

// The aura pulses through the 20 frames of each of a state's two windows
// (5 per frame from 0) and rests at 5 between them.
TEST_F(HumanKing, GiantPulsesInEachStatesWindows) {
  const struct {
    const char* name;
    int32_t state, first, second, last_frame;
  } rows[] = {
      {"double rows", 2, 55, 95, 179},
      {"walls and columns", 3, 55, 95, 179},
      {"spray and stop", 4, 140, 180, 250},
      {"six walls", 5, 50, 95, 179},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const fielded e = field(make<ningenking2>, 300, giant_standing);
    land(*e);
    e->hp = 2500;  // one run each
    e->state = row.state;
    e->state_timer = 0;
    for (int32_t t = 1; t <= row.last_frame; ++t) {
      e->tick(player);
      int32_t expected = 5;
      for (const int32_t s : {row.first, row.second}) {
        if (t >= s && t < s + 20) expected = 5 * (t - s);
      }
      ASSERT_EQ(e->param_a, expected) << "frame " << t;
    }
  }
}

// The second run of a wall attack takes the other layout.
TEST_F(HumanKing, GiantWallsMoveTheirGapsInTheSecondRun) {
  {
    const fielded e = field(make<ningenking2>, 300, giant_standing);
    land(*e);
    e->hp = 1500;
    const state_run run = run_state(*e, 3, "Sound\\e_ningenking2.wav");
    ASSERT_EQ(run.shots.size(), 15u);
    EXPECT_EQ(run.shots[0].x, e->x + 150);
    EXPECT_EQ(run.shots[0].y, e->y);
    EXPECT_EQ(run.shots[4].x, 0) << "the first layout's columns at even hundreds";
    EXPECT_EQ(run.shots[4].angle, half_pi);
    EXPECT_EQ(run.shots[8].x, e->x + 50);
    EXPECT_EQ(run.shots[8].y, e->y + 70);
    EXPECT_EQ(run.shots[12].x, 100) << "the second layout's at odd hundreds";
    EXPECT_EQ(run.shots[14].x, 500);
  }
  {
    const fielded e = field(make<ningenking2>, 300, giant_standing);
    land(*e);
    e->hp = 1500;
    const state_run run = run_state(*e, 5, "Sound\\e_ningenking2.wav");
    ASSERT_EQ(run.shots.size(), 72u);
    EXPECT_EQ(run.shots[3].y, e->y + 280);
    EXPECT_EQ(run.shots[36 + 3].y, e->y + 130);
    EXPECT_EQ(run.shots[36 + 5].y, e->y + 380);
    EXPECT_EQ(run.casts, 12);
  }
}

TEST_F(HumanKing, GiantAimedFireThenAnAttackByTheDraw) {
  for (const int32_t hp : {2001, 2000}) {
    SCOPED_TRACE(::testing::Message() << "hp " << hp);
    const fielded e = field(make<ningenking2>, 300, giant_standing);
    land(*e);
    e->hp = hp;
    e->anim_counter = 9;
    std::vector<shot> sparks = tick_fired(*e);
    ASSERT_EQ(sparks.size(), hp > 2000 ? 3u : 12u);
    const double aim = aim_from(centre_x(*e), centre_y(*e), player);
    EXPECT_NEAR(sparks[0].angle, aim, 1e-12);
    EXPECT_NEAR(sparks[1].angle, aim + pi / 6, 1e-12);
    EXPECT_EQ(sparks[0].mode, 3);
    EXPECT_EQ(sparks[0].power, 15);
    for (int32_t t = 2; t <= 80; ++t) e->tick(player);
    ASSERT_EQ(e->state, 1);
    rewind_random();
    const int32_t r = random_up_to(3);
    rewind_random();
    e->tick(player);  // 81
    EXPECT_EQ(e->state, 2 + r);
    EXPECT_EQ(e->anim_counter, 0);
  }
}

// The colossus's curtains, as the stage runs them: cut-in 16 before the
// first only, fourteen falling beams every 90 frames, and the signal the
// stage waits for in the one frame of the first release.
TEST_F(HumanKing, ColossusCurtainsAndItsOneFrameSignal) {
  const fielded e = field(make<ningenking3>, 120, giant_standing);
  headless::clear_sound_log();
  std::vector<int32_t> signal_frames;
  std::vector<int32_t> cutin_frames;
  std::vector<int32_t> curtain_frames;
  for (int32_t frame = 1; frame <= 1 + 90 * 3; ++frame) {
    const std::vector<shot> v = frame_fired(*e);
    if (e->anim_counter == 1) signal_frames.push_back(frame);
    if (stage.modal_flag == 1) cutin_frames.push_back(frame);
    if (count_kind(v, 78) == 14) curtain_frames.push_back(frame);
    if (frame == 56) {
      EXPECT_EQ(beams_in_mode(*e, 0), 14) << "released";
    }
    if (frame == 76) {
      EXPECT_EQ(beams_in_mode(*e, 9), 14) << "held again";
    }
  }
  // Frame 1 is state 0's; the first curtain's frame n is frame n + 1.
  EXPECT_EQ(signal_frames, (std::vector<int32_t>{56}));
  EXPECT_EQ(cutin_frames, (std::vector<int32_t>{32}));
  EXPECT_EQ(curtain_frames, (std::vector<int32_t>{32, 122, 212}));
  EXPECT_EQ(count_log("play Sound\\e_cutin.wav"), 1);
  EXPECT_EQ(count_log("play Sound\\e_ningenking2.wav"), 3);
  EXPECT_EQ(e->state, 3);
}

// Beaten, it bursts in 18 explosions that only show, one every 10 frames
// about its box, and is gone in frame 181; one kill.
TEST_F(HumanKing, ColossusDiesInAStringOfExplosions) {
  const fielded e = field(make<ningenking3>, 120, giant_standing);
  stage.update(player);
  strike(*e, e->max_hp);
  stage.update(player);
  ASSERT_EQ(e->hp, 0);
  player.shots[0].reset();
  for (shot& s : e->shots) s.reset();
  headless::clear_sound_log();
  player.blink = 0;
  int32_t frames = 0;
  int32_t explosions = 0;
  while (e->alive == 1 && frames < 300) {
    place_player(centre_x(*e), centre_y(*e));
    const int32_t before = player.hp;
    const std::vector<shot> v = frame_fired(*e);
    ++frames;
    explosions += count_kind(v, 36);
    for (const shot& s : v) {
      EXPECT_EQ(frames % 10, 0);
      EXPECT_EQ(s.mode, 1);
      EXPECT_GE(s.x, e->x - 150);
      EXPECT_LE(s.x, e->x - 150 + 400);
    }
    EXPECT_EQ(player.hp, before) << "the explosions do not hurt";
  }
  EXPECT_EQ(frames, 181);
  EXPECT_EQ(explosions, 18);
  EXPECT_EQ(count_log("play Sound\\nochi00.wav"), 0);
  EXPECT_EQ(stage.kill_count(), 1);
}

}  // namespace
