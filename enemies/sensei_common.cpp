/*
 * Carries out the shared moves of the teacher forms: one frame of the duel's state machine, the
 * pattern draw, movement by direction codes, the poses, the sounds and the shot shapes. run_duel
 * is the per-frame entry. In state 0 it draws a pattern into state and clears state_timer; in
 * states 1 to 4 it calls the form's pattern. next_frame and end_pattern_at give a pattern its
 * frame count and its return to state 0. param_a and param_b serve as bounce direction codes, and
 * param_b also keeps the last pattern when repeats are barred, so invulnerable_phase's vertical
 * bounce shares that field with the draw.
 */
#include "enemies/sensei_common.h"

#include <array>

#include "core/sound_catalogue.h"

namespace {

constexpr int32_t casting_cell = 2;

constexpr int32_t guard_wraps_at = 2400;
constexpr int32_t guard_wraps_to = 2;
constexpr int32_t guard_holds_below = 1200;
constexpr int32_t guard_cutin = 9;
constexpr int32_t guard_speed = 3;
constexpr int32_t spirit_period = 35;
constexpr int32_t spirit_kind = 56;

constexpr std::array<int32_t, 6> wall_depths{25, 140, 175, 290, 375, 490};
constexpr int32_t last_fan_step = 6;

// Four equal bands of the draw: 0 to 249 gives 1, 250 to 499 gives 2, 500 to 749 gives 3, and 750
// or more gives 4.
int32_t pattern_for(int32_t r) {
  if (r < 250) return 1;
  if (r < 500) return 2;
  if (r < 750) return 3;
  return 4;
}

}  // namespace

void teacher::build_teacher(const enemy_constants& form) {
  build({.hp = form.hp,
         .width = 200,
         .height = 200,
         .power = form.power,
         .shots = form.shots,
         .flags = enemy_flag::flying});
}

int32_t teacher::draw_next_pattern(bool never_repeat) {
  int32_t r = 0;
  int32_t next = 0;
  // With repeats barred, the loop draws again while the pick equals param_b; for example param_b 2
  // and r 300 (pattern 2) draw again. Without the bar one draw is taken and param_b is left alone.
  do {
    r = random_up_to(1000);
    next = pattern_for(r);
  } while (never_repeat && next == param_b);
  if (never_repeat) param_b = next;
  state = next;
  state_timer = 0;
  return r;
}

void teacher::choose_pattern(bool never_repeat) { scratch = draw_next_pattern(never_repeat); }

int32_t teacher::next_frame() { return ++state_timer; }

void teacher::end_pattern_at(int32_t last) {
  if (state_timer < last) return;
  state = 0;
  state_timer = 0;
}

bool teacher::run_duel(bool never_repeat, const patterns& pattern) {
  if (state == 0) {
    choose_pattern(never_repeat);
  } else if (state >= 1 && state <= 4) {
    // Pattern k sits at index k - 1, so state 3 runs pattern[2].
    pattern[static_cast<size_t>(state - 1)]();
  } else if (state == 10) {
    die();
  } else {
    return false;
  }
  return true;
}

void teacher::bounce_x(int32_t& code, int32_t speed, int32_t base) {
  // bit is 0 or 1 above the base, and 2 * bit * speed - speed makes it -speed or +speed; with base
  // 100 and speed 3, code 100 moves 3 left. A move result of 1 flips the code within its pair: 2 *
  // 100 + 1 - 100 gives 101.
  const int32_t bit = code - base;
  if (move(2 * bit * speed - speed, 0) == 1) code = 2 * base + 1 - code;
}

void teacher::bounce_y(int32_t& code, int32_t speed, vertical how, int32_t base) {
  const int32_t bit = code - base;
  if (move_vertically(2 * bit * speed - speed, how) == 1) code = 2 * base + 1 - code;
}

int32_t teacher::move_vertically(int32_t dy, vertical how) {
  return how == vertical::through_platforms ? move_optional_platforms(0, dy, false) : move(0, dy);
}

void teacher::glide(int32_t dx, int32_t dy, vertical how) {
  // The axes move separately, so a blocked horizontal step does not stop the vertical one.
  move(dx, 0);
  move_vertically(dy, how);
}

void teacher::trailed_glide(int32_t dx, int32_t dy, vertical how) {
  leave_trail();
  glide(dx, dy, how);
}

void teacher::sway_up(int32_t sway, int32_t rise, vertical how) {
  bounce_x(param_a, sway);
  move_vertically(-rise, how);
  flying_pose();
}

void teacher::flying_pose() { image = sheet_cell(sheet, (state_timer / 5) % 2); }

void teacher::casting_pose() { image = sheet_cell(sheet, casting_cell); }

void teacher::leave_trail() { record(3, state_timer, 5, x, y, image, facing); }

void teacher::call() { play_sound(sound("Sound\\sensei1.wav"), 1, 1); }

void teacher::cast() { play_sound(sound("Sound\\sensei2.wav"), 1, 1); }

void teacher::fire_from(int32_t shot_power, int32_t dx, int32_t dy, double angle, int32_t kind) {
  fire_shot(shot_power, centre_x(*this) + dx, centre_y(*this) + dy, angle, kind);
}

void teacher::fire_ring(int32_t shot_power, int32_t back, double first, double step,
                        int32_t count, int32_t kind) {
  for (int32_t k = 0; k < count; ++k) fire_from(shot_power, -back, -back, first + k * step, kind);
}

void teacher::fire_cross(int32_t shot_power, int32_t back, int32_t spread, double angle,
                         int32_t kind) {
  fire_from(shot_power, -back, -back, angle, kind);
  // The centre shot comes first, then the two across and the two up and down, all five at one
  // angle, so they travel as a plus shape.
  fire_from(shot_power, -back - spread, -back, angle, kind);
  fire_from(shot_power, -back + spread, -back, angle, kind);
  fire_from(shot_power, -back, -back - spread, angle, kind);
  fire_from(shot_power, -back, -back + spread, angle, kind);
}

bool teacher::sway_to_volley(int32_t t, int32_t last) {
  if (t == 1) call();
  // Frames 60 to 69 already sway in the casting pose but fire nothing; volleys come at 70, 90, 110
  // and so on while t stays at or below last. Past last the teacher holds still and nothing fires.
  if (t <= 59) {
    sway_up(3, 5, vertical::through_platforms);
    return false;
  }
  if (t > last) return false;
  bounce_x(param_a, 2);
  casting_pose();
  return t % 20 == 10;
}

void teacher::fire_gapped_fans(int32_t shot_power, int32_t first, double aim) {
  // With first 1 each side has six shots and only the aim itself is left open; with first 3 the
  // angles within 2 pi / 17 of the aim are skipped. A first above 6 fires nothing.
  for (int32_t j = first; j <= last_fan_step; ++j) {
    fire_from(shot_power, -13, -13, aim + j * angles::pi / 17, bullet_kind);
    fire_from(shot_power, -13, -13, aim - j * angles::pi / 17, bullet_kind);
  }
}

void teacher::fire_wall(int32_t shot_power, int32_t kind) {
  for (const int32_t d : wall_depths) {
    // x + width - 25 is 25 px in from the right edge, and each depth is measured up from the
    // bottom edge, so 25 gives the lowest shot and 490 the highest.
    fire_shot(shot_power, x + width - 25, y + height - d, angles::pi, kind);
  }
}

void teacher::fire_low_stream(int32_t shot_power) {
  fire_shot(shot_power, x - 50, y + height - 25 - random_up_to(300), 0.0, bullet_kind);
}

void teacher::invulnerable_phase(const UNIT& player, int32_t base, int32_t shot_power) {
  // The wrap goes to 2, not 0 or 1, so t equals 1 only on the phase's first frame and the cutin
  // shows once. Each later lap runs from 2 to 2400, and its first 1198 frames are unhittable.
  state_timer = state_timer < guard_wraps_at ? state_timer + 1 : guard_wraps_to;
  const int32_t t = state_timer;
  if (t == 1) show_move_cutin(guard_cutin);
  if (t < guard_holds_below) hold_unhittable();
  bounce_x(param_a, guard_speed, base);
  bounce_y(param_b, guard_speed, vertical::through_platforms, base);
  if (t % spirit_period == 0) {
    // The spirit shot starts at the player's y plus 400, at a random x counted from 205 px left of
    // the player's x.
    fire_shot(shot_power, player.x - 205 + random_up_to(400), player.y + 400, 1.0, spirit_kind);
  }
  image = sheet_cell(sheet, (t / 4) % 3);
}

void teacher::die() {
  // No blinking: the three poses for ten frames each, gone at timer 28.
  static constexpr dying_sequence dying{
      .sheet = sheet, .frames = dying_frames::ten_each, .cell = 0, .blink_from = 28, .end = 28};
  run_dying(dying);
}
