// Mari mode: her weapons from standing, her moving speeds, the scythe combo
// with its timing, the charge and the charged swing, "ウェッジブルーム"
// through its phases and "デスラッシュ".
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "actors/angles.h"
#include "actors/deer.h"
#include "core/image_catalogue.h"
#include "core/input.h"
#include "fixtures/player_stage.h"

namespace {

constexpr double pi = angles::pi;

class DeerMari : public player_stage_test {
 protected:
  void SetUp() override {
    player_stage_test::SetUp();
    mari();
  }
  void mari() { p.mode = deer::mari_mode; }
  // This is the n-th picture of mari01.png; MovingSpeeds compares p.image against it.
  static kit_handle cell(int n) { return images("Image\\mari01.png")[n]; }
};

TEST_F(DeerMari, EveryWeaponFromStanding) {
  // The columns are: weapon, MS paid out of 120, cooldown total, frames spent in state 6, shots
  // fired by kind, and a sound that must play. Weapon 3 has no cooldown because it is limited to
  // one use per stage visit instead.
  const struct {
    int32_t weapon, paid, cooldown, frames;
    std::map<int32_t, int> shots;
    const char* sound;
  } cases[] = {
      {0, 15, 250, 21, {{31, 3}}, nullptr},
      {1, 15, 250, 26, {{71, 17}}, "e_kick.wav"},
      {2, 20, 500, 75, {{83, 11}}, "equip.wav"},
      {3, 30, 0, 30, {{98, 1}}, "recovor.wav"},
      {4, 45, 900, 32, {{37, 1}}, "e_swing.wav"},
      {5, 45, 600, 101, {{7, 5}}, nullptr},
      {6, 30, 400, 31, {{71, 20}}, "e_kick.wav"},
  };
  for (const auto& c : cases) {
    fresh();
    mari();
    equip(c.weapon);
    press_use();
    ASSERT_EQ(p.state, 6) << "weapon " << c.weapon;
    EXPECT_EQ(p.weapon_in_use, c.weapon);
    EXPECT_EQ(p.ms, 120 - c.paid) << "paid at the start";
    // It runs down from the start frame on: the frame step holds only a
    // cooldown whose normal-mode slot holds the weapon in use.
    EXPECT_EQ(p.cooldown[0], c.cooldown > 0 ? c.cooldown - 1 : 0);
    EXPECT_EQ(p.cooldown_total[0], c.cooldown);
    EXPECT_EQ(frames_in_state(), c.frames) << "weapon " << c.weapon;
    EXPECT_EQ(fired_kinds(), c.shots) << "weapon " << c.weapon;
    if (c.sound != nullptr) {
      EXPECT_GE(count_log(std::string("play Sound\\") + c.sound), 1) << "weapon " << c.weapon;
    }
  }
}

TEST_F(DeerMari, EconomyAndTheOnceAVisitHeal) {
  // Skill 14 lowers the scythe's cost from 45 to 40, leaving 120 − 40 = 80.
  skill(14);
  equip(4);
  press_use();
  EXPECT_EQ(p.ms, 80);

  fresh();
  mari();
  equip(3);
  p.hp = 10;
  // Healing gives 9 × power: from hp 10 to 100, i.e. 90 for power 10.
  press_use();
  frames_in_state();
  EXPECT_EQ(p.hp, 100) << "9 x power";
  press_use();
  EXPECT_NE(p.state, 6) << "used up until the next stage visit";
  EXPECT_FALSE(p.can_use_mari_weapon(0));
}

TEST_F(DeerMari, HellTrapThrowsThreeBladesDownAndForward) {
  for (const int32_t facing : {1, 0}) {
    fresh();
    mari();
    p.facing = facing;
    equip(0);
    press_use();
    frame();
    EXPECT_EQ(p.vspeed, 14) << "a hop";
    frames_in_state();
    const auto blades = fired_of(31);
    ASSERT_EQ(blades.size(), 3u);
    // Facing left the angles are mirrored: π − 0.4π = 0.6π, and so on. The three blades leave on
    // frames 7, 12 and 17, five frames apart.
    const double right[] = {0.4, 0.3, 0.2};
    const double left[] = {0.6, 0.7, 0.8};
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(blades[i].frame, 7 + 5 * static_cast<int>(i));
      EXPECT_NEAR(blades[i].record.angle, (facing == 1 ? right : left)[i] * pi, 1e-9);
      EXPECT_EQ(blades[i].record.power, 60);
    }
  }
}

TEST_F(DeerMari, MovingSpeeds) {
  // The pictures are made distinguishable first, so the cell comparisons below can tell moves
  // apart. Rows with image -1 skip that check.
  tell_pictures_apart();
  const struct {
    run_case run;
    int32_t image;  // -1: not checked
  } cases[] = {
      {{"walk", 1, false, false, 8, 40, 0}, -1},
      {{"fast walk", 1, false, true, 8, 80, 0}, -1},
      {{"air steer", 0, true, false, 4, 20, -1}, 1},
      {{"fast air steer", 0, true, true, 4, 40, -1}, 1},
      {{"dash", 4, false, false, 8, 80, 0}, 2},
      {{"fast dash", 4, false, true, 8, 160, 0}, 2},
      {{"glide", 8, false, false, 4, 44, 0}, 2},
      {{"fast glide", 8, false, true, 4, 80, 0}, 2},
      {{"air dash", 9, true, false, 8, 80, -1}, 2},
      {{"fast air dash", 9, true, true, 8, 160, -1}, 2},
      {{"dash jump", 5, true, false, 4, 40, -1}, 2},
      {{"fast dash jump", 5, true, true, 4, 80, -1}, 2},
      {{"dive", 13, true, false, 3, 42, 61}, 0},
      {{"fast dive", 13, true, true, 3, 66, 85}, 0},
  };
  for (const auto& c : cases) {
    fresh();
    mari();
    expect_run(c.run);
    if (c.image >= 0) {
      EXPECT_EQ(p.image, cell(c.image)) << c.run.name;
    }
  }
}

TEST_F(DeerMari, WeaponFromADashForgetsTheDash) {
  equip(4);
  p.state = 4;
  press_use();
  EXPECT_EQ(p.state, 6);
  // The dash's animation counter restarts at 0 when the weapon takes over.
  EXPECT_EQ(p.anim_counter, 0);
}

// Attack, then two presses: swings of 6, 9 and 12 times her power at
// frames 10, 41 and 90; the combo ends at frame 120.
TEST_F(DeerMari, ComboOfThreeSwings) {
  game_input.attack = 1;
  frame();
  game_input.attack = 0;
  EXPECT_EQ(p.state, 2);
  while (frame_number < 130) {
    // frame_number + 1 is the frame about to run, so the presses land on frames 5 and 45, during
    // the first and second swings. The loop breaks on the first frame outside state 2, which is
    // 121.
    if (frame_number + 1 == 5 || frame_number + 1 == 45) game_input.attack_pressed = 1;
    frame();
    if (p.state != 2) break;
  }
  EXPECT_EQ(frame_number, 121);
  const auto swings = fired_of(30);
  ASSERT_EQ(swings.size(), 3u);
  const int at[] = {11, 42, 91};
  // These are 6, 9 and 12 times her power of 10.
  const int32_t powers[] = {60, 90, 120};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(swings[i].frame, at[i]);
    EXPECT_EQ(swings[i].record.power, powers[i]);
  }

  fresh();
  mari();
  game_input.attack = 1;
  frame();
  game_input.attack = 0;
  EXPECT_EQ(frames_in_state(), 40) << "no press: one swing";
}

TEST_F(DeerMari, SwingLungesOnTheGroundOnly) {
  p.facing = 0;
  p.state = 2;
  game_input.right = 1;
  frames(40);
  // Only timer values 10 to 13 lunge: 4 frames × 12 pixels added to the starting x of 100. The
  // right key neither adds to it nor turns her.
  EXPECT_EQ(p.x, 100 + 4 * 12) << "timer 10 to 13";
  EXPECT_EQ(p.facing, 0);
}

TEST_F(DeerMari, ChargeThenTheChargedSwing) {
  skill(31);
  p.state = 2;
  // Down is pressed on the 40th frame of the swing, which moves her into state 12. After 30 frames
  // of charging she is charged and the charge sound has played once.
  frames(39);
  game_input.down = 1;
  frame();
  game_input.down = 0;
  EXPECT_EQ(p.state, 12);
  frames(30);
  EXPECT_EQ(p.charged, 1);
  EXPECT_EQ(count_log("play Sound\\e_charge.wav"), 1);
  frame();  // lands back in the grounded state
  game_input.attack = 1;
  frame();
  game_input.attack = 0;
  frame();
  EXPECT_EQ(p.state, 15);
  EXPECT_EQ(p.charged, 0);
  // The charged swing starts on the next frame. Its flash, kind 92, fires on that first frame, and
  // the power-140, mode-1 swing fires 17 frames later. The swing is the second of kind 30 after
  // the opening one.
  const int first = frame_number + 1;
  EXPECT_EQ(frames_in_state(), 33);
  const auto flash = fired_of(92);
  ASSERT_EQ(flash.size(), 1u);
  EXPECT_EQ(flash[0].frame, first);
  const auto swing = fired_of(30);
  ASSERT_EQ(swing.size(), 2u) << "the first swing, then the charged one";
  EXPECT_EQ(swing[1].frame, first + 17);
  EXPECT_EQ(swing[1].record.power, 140);
  EXPECT_EQ(swing[1].record.mode, 1);
}

// The saved point is where she stood; she circles it through a wall,
// sowing eleven blades, comes back, and sends them all off the way the
// keys point in the 47th frame.
TEST_F(DeerMari, WedgeBloomCirclesAndReleases) {
  wall(4);  // x 200..249
  p.x = 300;
  equip(2);
  press_use();
  frames(19);
  // 19 frames in, her x of 229 lies within the wall's 200..249.
  EXPECT_EQ(p.x, 229) << "inside the wall";
  frames(27);
  // Right and up are held only on the 47th frame. That alone turns all eleven blades to 7π/4, and
  // she is back at her saved x = 300.
  game_input.right = game_input.up = 1;
  frame();
  game_input.right = game_input.up = 0;
  EXPECT_EQ(p.x, 300);
  const auto blades = fired_of(83);
  ASSERT_EQ(blades.size(), 11u);
  EXPECT_NEAR(blades[0].record.angle, pi, 1e-9);
  EXPECT_EQ(blades[0].record.x, 180);
  for (const auto& b : blades) {
    const shot& s = p.shots[b.slot];
    EXPECT_EQ(s.kind, 83);
    EXPECT_NEAR(s.angle, 7 * pi / 4, 1e-9) << "right and up";
    EXPECT_EQ(s.age, 91);
  }
  EXPECT_EQ(count_log("play Sound\\e_mari.wav"), 2);
  // The weapon runs 75 frames, 47 of which have passed.
  EXPECT_EQ(frames_in_state(), 75 - 47);
}

TEST_F(DeerMari, DeathlashPaidOnlyWhenConfirmed) {
  skill(30);
  ASSERT_NO_FATAL_FAILURE(special_missed_then_confirmed(60));
  // Frames are counted from the confirming frame. The blade leaves 13 frames later with power 800
  // and angle 3. After 44 frames she is in state 14 with blink 1, and one frame later she is back
  // in state 0.
  const int confirmed = frame_number;
  frames(44);
  EXPECT_EQ(p.blink, 1);
  const auto blade = fired_of(37);
  ASSERT_EQ(blade.size(), 1u);
  EXPECT_EQ(blade[0].frame, confirmed + 13);
  EXPECT_EQ(blade[0].record.power, 800);
  EXPECT_EQ(blade[0].record.angle, 3);
  EXPECT_EQ(p.state, 14);
  frame();
  EXPECT_EQ(p.state, 0);
}

}  // namespace
