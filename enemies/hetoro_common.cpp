/*
 * Holds the warrior's shared moves. Each state counts frames in state_timer through ran, which
 * resets the timer at the state's end, and enter resets it on every change of state. param_a
 * counts the cycle's strikes from the stand and each jump, deciding where strikes lead, and the
 * plunge clears it. param_b keeps the slot of the held sword or spear shot and is cleared when the
 * weapon state ends.
 */
#include "enemies/hetoro_common.h"

#include "core/sound_catalogue.h"
#include "enemies/flyer_common.h"

namespace {

using angles::two_pi;

constexpr int32_t walk_frames = 60;
constexpr int32_t walk_block = 30;
constexpr int32_t walk_steps = 20;
constexpr int32_t walk_turn = 25;
constexpr int32_t walk_speed = 4;
constexpr int32_t stand_frames = 10;
constexpr int32_t crouch_frames = 20;
constexpr int32_t strike_cell = 2;

constexpr int32_t sword_kind = 19;
constexpr int32_t spear_kind = 33;

constexpr int32_t rise_frames = 40;
constexpr int32_t rising_frames = 20;
constexpr int32_t rise_speed = 10;
constexpr int32_t hover_frames = 120;
constexpr int32_t ring_frames = 100;
constexpr int32_t bullet_kind = 3;
constexpr int32_t bullet_box = 30;  // bullets leave from the centre minus 15
constexpr int32_t plunge_speed = 8;
constexpr int32_t dash_from = 10;
constexpr int32_t dash_to = 24;

// Keeping close: 5 px towards a player beyond 70 px, else 3 px back.
constexpr int32_t far_off = 70;
// Between 65 and 70 px, keep_distance leaves him where he is.
constexpr int32_t near_in = 65;
constexpr int32_t close_fast = 5;
constexpr int32_t close_slow = 3;

}  // namespace

void warrior::run_shared_state(const UNIT& player, image_group sheet, int32_t dying_end) {
  switch (state) {
    case 0:  // falling
      image = sheet_cell(sheet, standing_cell);
      break;
    case 1:
      walk(player, sheet);
      break;
    case 10:
      run_warrior_dying(sheet, dying_end);
      break;
    default:
      break;
  }
}

void warrior::walk(const UNIT& player, image_group sheet) {
  const int32_t s = state_timer;
  // Cells 0 and 1 alternate every 5 frames.
  image = sheet_cell(sheet, (s / 5) % 2);
  // With blocks of 30, he walks at s 0 to 19 and 30 to 49 and stands at 20 to 29 and 50 to 59,
  // turning to the player at 25 and 55.
  if (s % walk_block < walk_steps) move(facing == 1 ? walk_speed : -walk_speed, 0);
  if (s % walk_block == walk_turn) face_player(player);
  if (ran(walk_frames)) enter(param_a == 1 ? 4 : 2);
}

void warrior::stand(image_group sheet, int32_t next_state) {
  image = sheet_cell(sheet, standing_cell);
  if (!ran(stand_frames)) return;
  param_a = 1;
  enter(next_state);
}

void warrior::crouch_and_jump(const UNIT& player, image_group sheet, int32_t jump_speed) {
  face_player(player);
  image = sheet_cell(sheet, standing_cell);
  if (below_half() || ran(crouch_frames)) {
    // A jump raises the strike count, so the first jump of a cycle makes it 2.
    ++param_a;
    vspeed = jump_speed;
    enter(3);
  }
}

int32_t warrior::after_strike(int32_t after_first, bool rises_while_strong) const {
  // Trace: param_a 1 gives after_first. At 2 or 3 it gives another jump (4), and at 4 or more the
  // rise (5). With rises_while_strong at half the hit points or more, 2 already gives 5.
  if (param_a == 1) return after_first;
  if (rises_while_strong && !below_half()) return 5;
  return param_a <= 3 ? 4 : 5;
}

bool warrior::strike_with_sword(const UNIT& player, image_group sheet) {
  swing_sword(sheet);
  keep_distance(player, 5, 2);
  return weapon_done(sword_frames);
}

void warrior::swing_sword(image_group sheet) {
  const int32_t s = state_timer;
  if (s == 0) {
    // The sword spawns at the right edge when facing right and at x when facing left, 130 px above
    // the top.
    param_b = fire_shot(power, x + width * facing, y - 130, facing, sword_kind);
    play_sound(sound("Sound\\e_blade.wav"), 1, 1);
  }
  // Raised behind the head, brought down in front, then held low.
  const bool right = facing == 1;
  if (s < 7) {
    carry_held(sword_kind, right ? x + width - 10 : x - 90, y - 80);
  } else if (s <= 17) {
    // This joins the poses on each side. Facing right at s 7 it gives x + width - 10, y - 80 like
    // the raised pose, and at s 17 it gives x + width + 10, y - 50 like the held-low pose.
    carry_held(sword_kind, right ? x + width - 24 + 2 * s : x - 76 - 2 * s, y - 101 + 3 * s);
  } else if (s <= 22) {
    carry_held(sword_kind, right ? x + width + 10 : x - 110, y - 50);
  }
  // After s 22 the sword is no longer placed.
  image = sheet_cell(sheet, strike_cell);
}

void warrior::thrust_spear(image_group sheet) {
  const int32_t s = state_timer;
  const int32_t cx = centre_x(*this);
  if (s == 0) {
    param_b = fire_shot(power, cx - 75, y, facing, spear_kind);
    play_sound(sound("Sound\\e_spear.wav"), 1, 1);
  }
  // Drawn back, then thrust out in the facing direction.
  const int32_t drawn_back = cx - 30 * (facing + 2);
  if (s < 3) {
    carry_held(spear_kind, cx - 75 + (5 - 10 * facing) * s, y);
  } else if (s <= 9) {
    carry_held(spear_kind, drawn_back, y);
  } else if (s <= 19) {
    // At s 20 the thrust reaches cx - 180 facing left and cx + 30 facing right, matching the
    // held-out pose.
    carry_held(spear_kind, drawn_back + (24 * facing - 12) * (s - 10), y);
  } else if (s <= 24) {
    carry_held(spear_kind, cx - 180 + 210 * facing, y);
  }
  image = sheet_cell(sheet, strike_cell);
}

bool warrior::weapon_done(int32_t frames) {
  if (!ran(frames)) return false;
  // Clearing the kept slot means no later frame carries the weapon.
  param_b = 0;
  return true;
}

void warrior::keep_distance(const UNIT& player, int32_t fast, int32_t slow) {
  if (grounded != 0) return;
  const int32_t d = centre_x(*this) - centre_x(player);
  if (facing == 0) {
    // Facing left, a positive d means the player is to the left. At d 100 he moves fast toward the
    // player; under 65 he backs off slowly.
    if (d > far_off) {
      move(-fast, 0);
    } else if (d < near_in) {
      move(slow, 0);
    }
  } else if (d < -far_off) {
    move(fast, 0);
  } else if (d > -near_in) {
    move(-slow, 0);
  }
}

void warrior::keep_close(const UNIT& player) {
  if (grounded != 0) return;
  const int32_t d = centre_x(*this) - centre_x(player);
  if (facing == 0) {
    // Unlike keep_distance this always moves. For example, facing left at d 40 he steps 3 px
    // right.
    move(d > far_off ? -close_fast : close_slow, 0);
  } else {
    move(d < -far_off ? close_fast : -close_slow, 0);
  }
}

void warrior::track_height(const UNIT& player, int32_t speed) {
  const int32_t dy = centre_y(*this) - centre_y(player);
  if (dy > 5) {
    move(0, -speed);
  } else if (dy < -5) {
    move(0, speed);
  }
}

void warrior::leave_trail() { record(3, state_timer, 5, x, y, image, facing); }

void warrior::leap(image_group sheet, const leap_move& plan) {
  const bool over = air_frame(sheet, plan.frames, [&](int32_t s) {
    if (s == 0) facing = random_up_to(1);
    if (s < plan.leaping) {
      leave_trail();
      // The step is +speed facing right and -speed facing left. With rise 5 for 20 frames, the
      // leap climbs 100 px.
      move(2 * plan.speed * facing - plan.speed, -plan.rise);
    }
  });
  if (!over) return;
  // He turns back to face the side he leapt from.
  facing = 1 - facing;
  enter(plan.next_state);
}

void warrior::rise(image_group sheet) {
  const bool over = air_frame(sheet, rise_frames, [&](int32_t s) {
    if (s >= rising_frames) return;
    leave_trail();
    // 20 rising frames at 10 px make the 200 px rise.
    move(0, -rise_speed);
  });
  if (over) enter(6);
}

void warrior::hover_with_rings(const UNIT& player, image_group sheet, int32_t ring_count) {
  const bool over = air_frame(sheet, hover_frames, [&](int32_t s) {
    if (s >= ring_frames) {
      face_player(player);
      return;
    }
    keep_distance(player, 5, 3);
    if (s % 30 == 25) face_player(player);
    // Rings fire at s 29, 59 and 89, their bullets evenly spread around the aim; 5 bullets are 72
    // degrees apart.
    if (s % 30 == 29) {
      const double aim = aim_at(player);
      fire_ring(*this, {.power = power, .size = bullet_box, .kind = bullet_kind}, ring_count,
                [&](int32_t k) { return aim + k * two_pi / ring_count; });
    }
  });
  if (over) enter(7);
}

void warrior::plunge(const UNIT& player, image_group sheet, bool keeps_close,
                     int32_t after_plunge) {
  leave_trail();
  swing_sword(sheet);
  // 8 px down for each of the 40 sword frames, up to 320 px if nothing stops him.
  move(0, plunge_speed);
  if (keeps_close) keep_close(player);
  if (weapon_done(sword_frames)) {
    // The strike count restarts for the next cycle's stand.
    param_a = 0;
    enter(after_plunge);
  }
}

void warrior::spear_dash(image_group sheet, int32_t speed, bool held_in_air) {
  if (held_in_air) hold_in_air();
  leave_trail();
  thrust_spear(sheet);
  const int32_t s = state_timer;
  // The dash runs 15 frames; at 35 px that covers 525 px.
  if (s >= dash_from && s <= dash_to) move(2 * speed * facing - speed, 0);
  if (weapon_done(spear_frames)) enter(1);
}

bool warrior::ran(int32_t frames) {
  // With frames 10 this is false on the first 9 calls and true on the 10th.
  if (++state_timer < frames) return false;
  state_timer = 0;
  return true;
}

void warrior::enter(int32_t next_state) {
  state = next_state;
  state_timer = 0;
}

void warrior::run_warrior_dying(image_group sheet, int32_t end) {
  run_dying({.sheet = sheet, .frames = dying_frames::alternating, .cell = 0, .end = end});
}

shot* warrior::held_weapon(int32_t kind) {
  shot* weapon = shot_at(param_b);
  // Checking the kind keeps a slot that now holds some other shot from being moved.
  return weapon != nullptr && weapon->kind == kind ? weapon : nullptr;
}

void warrior::carry_held(int32_t kind, int32_t at_x, int32_t at_y) {
  if (shot* weapon = held_weapon(kind)) weapon->place_at(at_x, at_y);
}
