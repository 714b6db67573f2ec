// The player's frame step: walking, jumps, dashes, glides and dives, the
// swings, the special, the camera, the cooldowns and the dying sequence.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "actors/angles.h"
#include "actors/deer.h"
#include "core/globals.h"
#include "core/image_catalogue.h"
#include "core/input.h"
#include "fixtures/player_stage.h"
#include "fixtures/test_stage.h"

namespace {

using DeerUpdate = player_stage_test;

// Drives the player through the player_stage_test fixture: each test turns skills on with skill(),
// sets keys on game_input and position or state on p, then runs frame() or frames(n) and checks
// position, speed, state, image, shots, camera or the sound log. Some tests call a state method
// such as state_attack or update() directly to look at one step alone. Expected positions start
// from x 100 with the 30-pixel body standing on test_stage's floor, its top at floor_y - 30.
TEST_F(DeerUpdate, WalkingSpeedsAndSteps) {
  tell_pictures_apart();
  // fast turns skill 16 on and slow_skill skill 19; dx is the distance after 8 frames, anim the
  // walk counter and steps the step sounds played.
  const struct {
    bool fast, action, slow_skill, down, left;
    int32_t dx, anim, steps;
  } cases[] = {
      {false, false, false, false, false, 32, 8, 1},
      {false, false, false, false, true, -32, 8, 1},
      {false, false, true, true, false, 16, 8, 1},   // careful step
      {false, false, true, false, false, 32, 8, 1},  // needs down held
      {true, true, false, false, false, 64, 4, 2},   // accelerated: the counter wraps at 12
      {true, false, false, false, false, 32, 8, 1},  // needs action held
  };
  // Plain walking is 4 pixels a frame; skill 19 with down held halves it to 2; skill 16 with
  // action held doubles it to 8 and advances the counter 2 a frame, so 16 wraps at 12 to 4 and the
  // step sound plays twice.
  for (const auto& c : cases) {
    fresh();
    if (c.fast) skill(16);
    if (c.slow_skill) skill(19);
    game_input.action = c.action;
    game_input.down = c.down;
    (c.left ? game_input.left : game_input.right) = 1;
    p.x = 300;
    frames(8);
    EXPECT_EQ(p.x, 300 + c.dx) << c.dx;
    EXPECT_EQ(p.state, 1);
    EXPECT_EQ(p.facing, c.left ? 0 : 1);
    EXPECT_EQ(p.anim_counter, c.anim);
    // The walk cell is the counter divided by 3, so counter 8 shows cell 2 and counter 4 cell 1.
    EXPECT_EQ(p.image, images("Image\\ulvaq01.png")[c.anim / 3]);
    EXPECT_EQ(count_log("play Sound\\ulvaq00.wav"), c.steps);
  }
}

// Down with skill 3 gives 13 and the C sound, up with skill 5 gives 19 and the B sound, and any
// other mix gives 17; with both keys down wins.
TEST_F(DeerUpdate, GroundJumpStrengths) {
  const struct {
    bool down, up, low_skill, high_skill;
    int32_t vspeed;
    const char* sound;
  } cases[] = {
      {false, false, true, true, 17, "ulvaq02.wav"},
      {true, false, true, false, 13, "ulvaq02C.wav"},
      {true, false, false, true, 17, "ulvaq02.wav"},
      {false, true, false, true, 19, "ulvaq02B.wav"},
      {false, true, true, false, 17, "ulvaq02.wav"},
      {true, true, true, true, 13, "ulvaq02C.wav"},  // down wins
  };
  for (const auto& c : cases) {
    fresh();
    if (c.low_skill) skill(3);
    if (c.high_skill) skill(5);
    game_input.down = c.down;
    game_input.up = c.up;
    game_input.jump_pressed = 1;
    p.anim_counter = 5;
    frame();
    EXPECT_EQ(p.vspeed, c.vspeed);
    EXPECT_EQ(p.state, 0);
    // The jump resets the walk counter to 0 on the frame it starts.
    EXPECT_EQ(p.anim_counter, 0);
    EXPECT_EQ(count_log(std::string("play Sound\\") + c.sound), 1) << c.sound;
    frame();
    // On the next frame the body has risen vspeed - 1 pixels, so a 17 jump sits 16 above the floor
    // top.
    EXPECT_EQ(p.y, test_stage::floor_y - 30 - (c.vspeed - 1));
  }
}

// With skill 32, action pressed with up held launches at 27 and marks the air jump used.
TEST_F(DeerUpdate, UpdraftFromTheGround) {
  skill(32);
  game_input.action_pressed = 1;
  game_input.up = 1;
  frame();
  EXPECT_EQ(p.vspeed, 27);
  EXPECT_EQ(p.air_jump_used, 1);
  EXPECT_EQ(count_log("play Sound\\e_updraft.wav"), 1);
  frame();
  EXPECT_EQ(p.state, 0) << "the gravity step lifts it off";
  EXPECT_EQ(p.air_jump_used, 1) << "no double jump after an updraft";
}

// vspeed -1 marks rows where no jump happened and one frame of falling took a pixel; action_value
// is 2 in the dive row with right held and 0 elsewhere.
TEST_F(DeerUpdate, AirJumpOrDive) {
  const struct {
    bool double_skill, low_skill, dive_skill, down, right, used;
    int32_t state, vspeed, action_value;
  } cases[] = {
      {true, false, false, false, false, false, 0, 17, 0},
      {true, true, false, true, false, false, 0, 13, 0},
      {true, false, true, true, true, true, 13, -1, 2},    // spent: dive
      {false, false, true, true, false, false, 13, -1, 0},  // no double jump: dive at once
      {false, false, true, false, false, false, 0, -1, 0},  // dive needs down
      {false, false, false, true, false, false, 0, -1, 0},
  };
  for (const auto& c : cases) {
    fresh();
    if (c.double_skill) skill(4);
    if (c.low_skill) skill(3);
    if (c.dive_skill) skill(15);
    p.y = 200;
    p.state = 0;
    p.grounded = 0;
    p.vspeed = 0;
    p.air_jump_used = c.used;
    game_input.down = c.down;
    game_input.right = c.right;
    game_input.jump_pressed = 1;
    frame();
    EXPECT_EQ(p.state, c.state);
    EXPECT_EQ(p.vspeed, c.vspeed);
    EXPECT_EQ(p.action_value, c.action_value);
    // Only rows that jumped in the air check that the air jump was spent.
    if (c.state == 0 && c.vspeed > 0) {
      EXPECT_EQ(p.air_jump_used, 1);
    }
  }
}

// With skill 17 and jump held the body sinks 1 a frame, 10 in 10 frames; holding action as well
// leaves it to gravity, which adds 1 a frame and falls 1 + 2 + ... + 10 = 55.
TEST_F(DeerUpdate, WingSinksOnePixelAFrameUnlessActionHeld) {
  for (const bool action : {false, true}) {
    fresh();
    skill(17);
    p.y = 100;
    p.state = 0;
    p.grounded = 0;
    game_input.jump = 1;
    game_input.action = action;
    frames(10);
    EXPECT_EQ(p.y, action ? 100 + 55 : 110);
  }
}

// Command 0 dashes right and 1 left; the dash's first frame does not move, it stays in state 4 for
// 16 frames and covers 16 * 7 = 112. With skill 10 and the direction held it passes into the
// glide, state 8 with action_value 1.
TEST_F(DeerUpdate, DashByDoubleTap) {
  const struct {
    bool glide_skill, hold, fast;
    int32_t command, facing, dx, state_after;
  } cases[] = {
      {false, false, false, 0, 1, 112, 0},
      {false, false, false, 1, 0, -112, 0},
      {false, false, true, 0, 1, 112, 0},  // accelerated needs action held
      {true, true, false, 0, 1, 112, 8},
      {true, false, false, 0, 1, 112, 0},
  };
  for (const auto& c : cases) {
    fresh();
    skill(1);
    if (c.glide_skill) skill(10);
    p.x = 300;
    p.facing = c.facing;
    game_input.command = c.command;
    frame();
    ASSERT_EQ(p.state, 4);
    EXPECT_EQ(p.x, 300);
    if (c.hold) (c.facing == 1 ? game_input.right : game_input.left) = 1;
    if (c.fast) skill(16);
    frames(15);
    EXPECT_EQ(p.state, 4);
    frame();
    EXPECT_EQ(p.x, 300 + c.dx);
    EXPECT_EQ(p.state, c.state_after);
    EXPECT_EQ(p.action_value, c.state_after == 8 ? 1 : 0);
    EXPECT_EQ(count_log("play Sound\\ulvaq03.wav"), 1);
  }
}

// Skill 16 with action held makes the dash 14 a frame, so three frames after the still first frame
// give 42; pressing the opposite way then ends it in a walk, state 1.
TEST_F(DeerUpdate, AcceleratedDashAndReverse) {
  skill(1);
  skill(16);
  game_input.action = 1;
  game_input.command = 0;
  frame();
  frames(3);
  EXPECT_EQ(p.x, 100 + 3 * 14);
  game_input.left = 1;
  frame();
  EXPECT_EQ(p.state, 1) << "reversing ends the dash";
}

// The dash stops at x 120, the wall's left edge minus the 30-pixel width, yet keeps its state; the
// glide hitting the same wall ends at once and clears action_value.
TEST_F(DeerUpdate, DashIntoWallRunsOnGlideStops) {
  wall(3);  // x 150..199
  skill(1);
  game_input.command = 0;
  frame();
  frames(10);
  EXPECT_EQ(p.x, 120);
  EXPECT_EQ(p.state, 4) << "the dash keeps its 16 frames";

  fresh();
  wall(3);
  skill(10);
  p.x = 115;
  p.state = 8;
  p.action_value = 2;
  game_input.right = 1;
  frame();
  EXPECT_EQ(p.x, 120);
  EXPECT_EQ(p.state, 0);
  EXPECT_EQ(p.action_value, 0);
}

// The glide moves 8 a frame, 40 per 5-frame repeat; action_value counts the repeats and
// ulvaq06.wav plays once per repeat, and releasing right ends it at the next repeat.
TEST_F(DeerUpdate, GlideRepeatsWhileHeld) {
  skill(10);
  p.x = 50;
  p.state = 8;
  p.action_value = 1;
  game_input.right = 1;
  frames(5);
  EXPECT_EQ(p.state, 8);
  EXPECT_EQ(p.action_value, 2);
  EXPECT_EQ(p.x, 90);
  frames(5);
  EXPECT_EQ(p.action_value, 3);
  EXPECT_EQ(p.x, 130) << "the speed does not grow";
  EXPECT_EQ(count_log("play Sound\\ulvaq06.wav"), 2);
  game_input.right = 0;
  frames(5);
  EXPECT_EQ(p.state, 0);
  EXPECT_EQ(p.action_value, 0);
}

// A jump out of the dash with skill 11 sets 18 and state 5; a command in the air then starts the
// air dash, marking air_dash_used so a second one waits for a landing.
TEST_F(DeerUpdate, DashJumpAndAirDash) {
  skill(1);
  skill(11);
  game_input.command = 0;
  frame();
  game_input.jump_pressed = 1;
  frame();
  EXPECT_EQ(p.state, 5);
  EXPECT_EQ(p.vspeed, 18);
  game_input.command = 0;
  frame();
  EXPECT_EQ(p.state, 9);
  EXPECT_EQ(p.air_dash_used, 1);
  const int32_t start = p.x;
  frame();  // the gravity step of the first frame still moves it
  const int32_t height = p.y;
  frames(18);
  EXPECT_EQ(p.state, 9);
  EXPECT_EQ(p.y, height) << "the air dash holds its height";
  frame();
  EXPECT_EQ(p.state, 0);
  // The air dash lasts 20 frames at 7 a frame, 140 in all.
  EXPECT_EQ(p.x, start + 20 * 7);
  game_input.command = 0;
  frame();
  EXPECT_EQ(p.state, 0) << "one air dash per landing";
}

// With action_value 1 the dive drifts 10 left and falls 18 a frame; it ends one frame after
// landing, facing left.
TEST_F(DeerUpdate, DiveFallsAndDriftsUntilLanding) {
  skill(15);
  p.x = 300;
  p.y = 100;
  p.state = 13;
  p.grounded = 0;
  p.action_value = 1;
  frames(3);
  EXPECT_EQ(p.y, 100 + 1 + 3 * 18) << "one pixel of gravity before the first dive frame";
  EXPECT_EQ(p.x, 300 - 3 * 10);
  frames(15);  // lands after 320 pixels
  EXPECT_EQ(p.y, test_stage::floor_y - 30);
  EXPECT_EQ(p.state, 13);
  frame();
  EXPECT_EQ(p.state, 0) << "landing ends the dive on the next frame";
  EXPECT_EQ(p.facing, 0);
}

// The kind is 1 for a plain swing, 12 when charged or for the dash attack, and 90 for both; the
// height drops 0, 15 or 45 the same way; skill 7 makes the angle 2 instead of 1.
TEST_F(DeerUpdate, SwingShotsOfTheFirstFrame) {
  const struct {
    bool dash_attack, charged, long_range;
    int32_t facing, kind, dy;
    double angle;
  } cases[] = {
      {false, false, false, 1, 1, 0, 1},
      {false, false, true, 0, 1, 0, 2},
      {false, true, false, 1, 12, -15, 1},
      {true, false, false, 1, 12, -15, 1},
      {true, true, true, 0, 90, -45, 2},
  };
  for (const auto& c : cases) {
    fresh();
    if (c.long_range) skill(7);
    p.charged = c.charged;
    p.facing = c.facing;
    p.state = c.dash_attack ? 11 : 2;
    p.state_timer = 0;
    c.dash_attack ? p.state_dash_attack() : p.state_attack();
    const shot& s = p.shots[0];
    EXPECT_EQ(s.kind, c.kind);
    // The shot sits at x 130 facing right and at x 100 facing left; its power is the player's 10,
    // and the swing spends the charge.
    EXPECT_EQ(s.x, 100 + 30 * c.facing);
    EXPECT_EQ(s.y, test_stage::floor_y - 30 + c.dy);
    EXPECT_EQ(s.angle, c.angle);
    EXPECT_EQ(s.power, 10);
    EXPECT_EQ(p.charged, 0);
    EXPECT_EQ(count_log("play Sound\\ulvaq01.wav"), 1);
  }
}

TEST_F(DeerUpdate, HeldAttackSwingsAgainAfter25Frames) {
  game_input.attack = 1;
  frame();
  ASSERT_EQ(p.state, 2);
  int swing_frames = 0;
  while (p.state == 2 && swing_frames < 100) {
    frame();
    ++swing_frames;
  }
  // The first swing lasts 25 frames, and with attack still held a new one starts within 2 frames,
  // playing the sound again.
  EXPECT_EQ(swing_frames, 25);
  frames(2);
  EXPECT_EQ(p.state, 2);
  EXPECT_EQ(count_log("play Sound\\ulvaq01.wav"), 2);
}

// With skill 0, a down press on the swing's fourth frame is ignored and one on the sixth starts
// the back-cancel, state 3.
TEST_F(DeerUpdate, BackCancelFromTimer5) {
  skill(0);
  p.state = 2;
  p.x = 300;
  frames(3);
  game_input.down_pressed = 1;
  frame();
  EXPECT_EQ(p.state, 2) << "too early";
  frame();
  game_input.down_pressed = 1;
  frame();
  EXPECT_EQ(p.state, 3);
  frame();
  // The back-cancel hops at 8 and moves 6 back a frame without turning, 16 frames and 96 pixels in
  // all.
  EXPECT_EQ(p.vspeed, 8) << "a hop";
  EXPECT_EQ(p.x, 300 - 6);
  EXPECT_EQ(p.facing, 1);
  frames(15);
  EXPECT_EQ(p.state, 0);
  EXPECT_EQ(p.x, 300 - 16 * 6);
}

// The shot circles a point 50 up and left of the body's middle, (65, 385), at radius 65, starting
// at angle 0 with kind 54; four more calls advance four steps of two_pi / 18, with y growing.
TEST_F(DeerUpdate, AirSlashCirclesTheBody) {
  p.state = 7;
  p.charged = 1;
  p.state_air_slash();
  ASSERT_EQ(p.weapon_in_use, 0);
  const shot& s = p.shots[0];
  EXPECT_EQ(s.kind, 54);
  EXPECT_EQ(s.angle, 3.0);
  EXPECT_EQ(s.x, 100 + 15 + 65 - 50);
  EXPECT_EQ(s.y, 420 + 15 - 50);
  for (int i = 1; i < 5; ++i) p.state_air_slash();  // a quarter and a bit
  const double a = 4 * angles::two_pi / 18;  // the game's pi, not the library's
  EXPECT_NEAR(s.x, std::cos(a) * 65 + 65, 1e-12);
  EXPECT_NEAR(s.y, std::sin(a) * 65 + 385, 1e-12) << "clockwise on screen";
}

// A state whose timer counts up to N lasts N frames; the glide repeats
// every 5 while its direction is held.
TEST_F(DeerUpdate, TimedStatesLastTheirFrames) {
  // The loop counts frames until the state changes, or for the glide until action_value leaves 1,
  // which is how a held glide repeating after 5 frames is caught while its state stays 8.
  const struct {
    const char* name;
    int32_t state;
    bool airborne, hold_right;
    int32_t skill;
    int32_t frames, state_after;
  } cases[] = {
      {"dash", 4, false, false, -1, 16, 0},
      {"air dash", 9, true, false, -1, 20, 0},
      {"glide released", 8, false, false, 10, 5, 0},
      {"glide held", 8, false, true, 10, 5, 8},
      {"back-cancel", 3, false, false, -1, 16, 0},
      {"holy charge", 12, false, false, -1, 30, 0},
      {"swing", 2, false, false, -1, 25, 0},
      {"air slash", 7, true, false, -1, 25, 0},
      {"special not confirmed", 14, false, false, -1, 14, 0},
  };
  for (const auto& c : cases) {
    fresh();
    if (c.skill >= 0) skill(c.skill);
    p.x = 300;
    if (c.airborne) {
      p.y = 100;
      p.grounded = 0;
    }
    p.state = c.state;
    p.state_timer = 0;
    p.action_value = c.state == 8 ? 1 : 0;
    game_input.right = c.hold_right;
    int32_t counted = 0;
    while (counted < 200) {
      frame();
      ++counted;
      if (p.state != c.state || p.action_value != (c.state == 8 ? 1 : 0)) break;
    }
    EXPECT_EQ(counted, c.frames) << c.name;
    EXPECT_EQ(p.state, c.state_after) << c.name;
  }
}

// Skill 13 with command 2 charges for 30 frames, sets charged and plays e_charge.wav once.
TEST_F(DeerUpdate, HolyChargeThenSpecialCancelledOrConfirmed) {
  skill(13);
  game_input.command = 2;
  frame();
  EXPECT_EQ(p.state, 12);
  frames(30);
  EXPECT_EQ(p.charged, 1);
  EXPECT_EQ(p.state, 0);
  EXPECT_EQ(count_log("play Sound\\e_charge.wav"), 1);

  skill(18);
  ASSERT_NO_FATAL_FAILURE(special_missed_then_confirmed(30));
  frame();
  // action_value holds the index of the special's blade shot, kind 106 with power 70.
  const int32_t blade = static_cast<int32_t>(p.action_value);
  ASSERT_NE(p.shot_at(blade), nullptr);
  EXPECT_EQ(p.shots[blade].kind, 106);
  EXPECT_EQ(p.shots[blade].power, 70);
  frames(83);
  EXPECT_EQ(p.state, 14);
  EXPECT_EQ(p.blink, 1);
  frame();
  // The special ends 85 frames after confirming, turning blink from 1 to 60 as it leaves.
  EXPECT_EQ(p.state, 0);
  EXPECT_EQ(p.blink, 60);
}

// Setting state 10 and calling update() directly checks the camera step alone. The far bounds are
// map size minus 640 by 480, so 2000 - 640 = 1360 and 1000 - 480 = 520; on a 500 by 400 map they
// are -140 and -80, below the zero bound, and the far bound wins.
TEST_F(DeerUpdate, CameraFollowsWithinTheMap) {
  const struct {
    int32_t map_w, map_h, x, y, cam_x, cam_y, want_x, want_y;
  } cases[] = {
      {2000, 1000, 500, 300, 0, 0, 160, 20},
      {2000, 1000, 500, 300, 300, 200, 200, 100},  // inside the box: unchanged
      {2000, 1000, 310, 250, 100, 100, 10, 50},
      {2000, 1000, 200, 100, 100, 100, 0, 0},    // never left of 0
      {2000, 1000, 1990, 990, 0, 0, 1360, 520},  // never past the far edges
      {500, 400, 100, 100, 0, 0, -140, -80},     // narrow map: the far bound wins
  };
  for (const auto& c : cases) {
    room().map.width = c.map_w;
    room().map.height = c.map_h;
    p.state = 10;
    p.x = c.x;
    p.y = c.y;
    camera_x = c.cam_x;
    camera_y = c.cam_y;
    p.update();
    EXPECT_EQ(camera_x, c.want_x) << c.x;
    EXPECT_EQ(camera_y, c.want_y) << c.y;
  }
}

// Each update takes 1 off a cooldown of 10 unless held. It holds in state 6 with weapon_in_use 1
// in either mode, in slot 2 without skill 8, for weapons 6, 7, 8 and 20 in normal mode while the
// shields and barrier are up, and for weapons 3, 17, 18 and 19 in normal mode; weapon 20 ticks in
// Mari mode and 19 in flying mode.
TEST_F(DeerUpdate, CooldownsCountDownUnlessHeld) {
  const struct {
    int32_t weapon, mode, state, in_use, slot;
    bool triple, shield;
    int32_t left;
  } cases[] = {
      {1, deer::normal_mode, 1, -1, 0, false, false, 9},
      {1, deer::normal_mode, 6, 1, 0, false, false, 10},   // in use
      {1, deer::mari_mode, 6, 1, 1, false, false, 10},     // in use, any mode
      {1, deer::normal_mode, 1, 1, 0, false, false, 9},
      {2, deer::normal_mode, 1, -1, 2, false, false, 10},  // slot 2 needs the skill
      {2, deer::normal_mode, 1, -1, 2, true, false, 9},
      {6, deer::normal_mode, 1, -1, 0, false, true, 10},
      {6, deer::normal_mode, 1, -1, 0, false, false, 9},
      {7, deer::normal_mode, 1, -1, 1, false, true, 10},
      {8, deer::normal_mode, 1, -1, 0, false, true, 10},
      {20, deer::normal_mode, 1, -1, 0, false, true, 10},
      {20, deer::mari_mode, 1, -1, 0, false, true, 9},
      {3, deer::normal_mode, 1, -1, 0, false, false, 10},
      {17, deer::normal_mode, 1, -1, 0, false, false, 10},
      {18, deer::normal_mode, 1, -1, 1, false, false, 10},
      {19, deer::normal_mode, 1, -1, 0, false, false, 10},
      {19, deer::flying_mode, 1, -1, 0, false, false, 9},
  };
  for (const auto& c : cases) {
    deer d;
    d.mode = c.mode;
    d.state = c.state;
    d.state_timer = 1;
    d.weapon_in_use = c.in_use;
    d.skills[deer::skill_triple_weapon] = c.triple;
    d.normal_slots[c.slot] = c.weapon;
    d.cooldown[c.slot] = 10;
    if (c.shield) {
      d.strike_shield = d.slash_shield = d.magic_shield = 1;
      d.barrier_charges = 2;
    }
    d.update();
    EXPECT_EQ(d.cooldown[c.slot], c.left) << "weapon " << c.weapon << " slot " << c.slot;
  }
}

TEST_F(DeerUpdate, HolyBraveAndSlotChange) {
  p.holy_brave_timer = 2;
  p.gauge = 150;
  p.normal_slots = {4, 5, -1};
  game_input.mana_weapon_change_pressed = 1;
  frame();
  // In one frame the holy brave timer ticks to 1, the gauge is cleared, blink is 1 and the slot
  // change moves to slot 1.
  EXPECT_EQ(p.holy_brave_timer, 1);
  EXPECT_EQ(p.gauge, 0);
  EXPECT_EQ(p.blink, 1);
  EXPECT_EQ(p.current_slot, 1);
}

// While stunned neither the body nor its shots move: after 4 frames x is still 100, and the shot
// keeps age 0 and x 200.
TEST_F(DeerUpdate, StunFreezesBodyAndShots) {
  game_input.right = 1;
  p.stun = 5;
  p.fire_shot(0, 200, 200, 0.0, 96);
  frames(4);
  EXPECT_EQ(p.x, 100);
  EXPECT_EQ(p.shots[0].age, 0);
  EXPECT_EQ(p.shots[0].x, 200);
}

// At hp 0 one frame enters state 39 and frees every shot; 160 frames later it is state 40 with a
// blank image. anim_counter picks the variant: 6 gives no particles and death2.wav, any other
// gives 20 particles, the last on frame 95, with death3.wav for 7 and death.wav otherwise.
TEST_F(DeerUpdate, DyingLasts160FramesThenDead) {
  p.fire_shot(5, 0, 0, 0.0, 1);
  p.hp = 0;
  frame();
  EXPECT_EQ(p.state, 39);
  EXPECT_EQ(p.shots[0].kind, 0) << "every shot is freed";
  int particles = 0;
  int last_particle_frame = -1;
  for (int f = 0; f < 160; ++f) {
    ASSERT_EQ(p.state, 39);
    frame();
    for (const shot& s : p.shots) {
      // Counting only shots of age 1 counts each particle once, on its first frame.
      if ((s.kind == 96 || s.kind == 112) && s.age == 1) {
        ++particles;
        last_particle_frame = f;
      }
    }
    EXPECT_EQ(p.blink, 1);
  }
  EXPECT_EQ(p.state, 40);
  const int32_t variant = p.anim_counter;
  EXPECT_EQ(p.image, blank_image());
  if (variant == 6) {
    EXPECT_EQ(particles, 0);
    EXPECT_EQ(count_log("play Sound\\death2.wav"), 1);
  } else {
    EXPECT_EQ(particles, 20);
    EXPECT_EQ(last_particle_frame, 95);
    EXPECT_EQ(count_log(variant == 7 ? "play Sound\\death3.wav" : "play Sound\\death.wav"), 1);
  }
  frames(3);
  EXPECT_EQ(p.state, 40) << "the dead stay dead";
}

}  // namespace
