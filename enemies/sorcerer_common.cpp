/*
 * Shared steps of the sorcerer duels, all run through the inherited state, state_timer, param_a
 * and param_b. The drift is a pair of states. State 0 (aim_drift) stores a per-axis step in
 * param_a and param_b; state 1 (drift) moves by it until drift_frames pass, then draws an attack
 * state. Attack states count frames with opening_frame and count_frame, and end_attack_after sends
 * them back to state 0. The remaining helpers fire fixed shot patterns or replay a duel's
 * special-attack table.
 */
#include "enemies/sorcerer_common.h"

#include <cmath>

#include "core/sound_catalogue.h"

namespace {

using angles::pi;

constexpr int32_t drift_speed = 4;
constexpr int32_t first_attack_state = 2;
constexpr int32_t attack_kinds = 5;
constexpr int32_t ice_kind = 40;
constexpr int32_t spiral_kind = 3;
constexpr int32_t spray_kind = 20;
constexpr int32_t beam_kind = 21;
constexpr int32_t beam_reach = 300;
constexpr int32_t run_speed = 7;
constexpr int32_t climb_frames = 29;
constexpr int32_t climb_speed = 15;
constexpr int32_t drop_every = 30;

}  // namespace

void sorcerer::aim_drift(const UNIT& player, image_group sheet) {
  const int32_t r = random_up_to(100);
  // r from 0 to 100 turns the aim by −π/4 up to +π/4; r = 50 goes straight at the player.
  const double a = aim_at(player) + r * pi / 200 - pi / 4;
  // Truncated to whole pixels, so a diagonal at π/4 gives 4·0.707 = 2.83, which becomes 2 px per
  // axis.
  param_a = static_cast<int32_t>(drift_speed * std::cos(a));
  param_b = static_cast<int32_t>(drift_speed * std::sin(a));
  image = sheet_cell(sheet, 0);
  state = 1;
}

void sorcerer::drift(image_group sheet, drift_pose pose) {
  const int32_t t = count_frame();
  if (pose == drift_pose::counter) {
    animate(sheet, 20, 39);
  } else {
    image = sheet_cell(sheet, (t / 20) % 2);
  }
  drift_moves();
  // drift_frames is 180, so the attack is drawn on the frame that counts 181.
  if (t > drift_frames) {
    state_timer = 0;
    if (pose == drift_pose::counter) anim_counter = 0;
    state = first_attack_state + random_up_to(attack_kinds - 1);
  }
}

void sorcerer::drift_moves() {
  // Each axis moves on its own, so a wall reverses only the blocked axis' speed.
  if (move(param_a, 0) == 1) param_a = -param_a;
  if (move(0, param_b) == 1) param_b = -param_b;
}

void sorcerer::end_attack_after(int32_t last_frame) {
  if (state_timer > last_frame) {
    state = 0;
    state_timer = 0;
  }
}

void sorcerer::fire_ice_burst(int32_t shot_power) {
  play_sound(sound("Sound\\e_freeze.wav"), 1, 1);
  const int32_t cx = centre_x(*this);
  const int32_t cy = centre_y(*this);
  fire_shot(shot_power, x + width, cy - 120, -pi / 4, ice_kind);
  fire_shot(shot_power, x + width, cy + 20, pi / 4, ice_kind);
  fire_shot(shot_power, x - 100, cy - 120, -3 * pi / 4, ice_kind);
  fire_shot(shot_power, x - 100, cy + 20, 3 * pi / 4, ice_kind);
  fire_shot(shot_power, cx - 50, y - 100, -pi / 2, ice_kind);
  fire_shot(shot_power, cx - 50, y + height, pi / 2, ice_kind);
}

void sorcerer::fire_spokes(int32_t shot_power, int32_t at_x, int32_t at_y, int32_t count,
                           int32_t divisor, int32_t kind) {
  for (int32_t k = 0; k < count; ++k) fire_shot(shot_power, at_x, at_y, k * pi / divisor, kind);
}

void sorcerer::fire_spokes_from_centre(int32_t shot_power, int32_t count, int32_t divisor,
                                       int32_t kind) {
  fire_spokes(shot_power, centre_x(*this) - 15, centre_y(*this) - 15, count, divisor, kind);
}

void sorcerer::fire_aimed_spray(const UNIT& player, int32_t divisor, double half_spread) {
  play_cast();
  const int32_t r = random_up_to(100);
  // At the player's corner from this one's, not centre to centre.
  const double at_corner =
      std::atan2(static_cast<double>(player.y - y), static_cast<double>(player.x - x));
  // The spray's angle varies by r·π/divisor − half_spread around the corner-to-corner line.
  fire_shot(power / 3, spray_x(), y, at_corner + r * pi / divisor - half_spread, spray_kind);
}

void sorcerer::climb_swaying() {
  // 2·r − 1 with r of 0 or 1 gives −1 or +1.
  if (opening_frame()) param_a = 2 * random_up_to(1) - 1;
  move(0, -2);
  if (move(param_a, 0) == 1) param_a = -param_a;
}

bool sorcerer::bombing_run_frame(bool climbs) {
  if (opening_frame()) param_a = run_speed * (2 * random_up_to(1) - 1);
  // Checked before count_frame runs, so the climb covers timer values 1 to 29 and skips the
  // opening frame.
  if (climbs && state_timer >= 1 && state_timer <= climb_frames) move(0, -climb_speed);
  const int32_t t = count_frame();
  if (move(param_a, 0) == 1) param_a = -param_a;
  // The drop frames are the counted frames 30, 60 and so on.
  if (t % drop_every != 0) return false;
  play_sound(sound("Sound\\e_bom.wav"), 1, 1);
  return true;
}

void sorcerer::fire_spiral_pair(double angle) {
  play_cast();
  fire_shot(power, x + width - 30, y, angle, spiral_kind);
  // π − angle mirrors the first shot left to right.
  fire_shot(power, x, y, pi - angle, spiral_kind);
}

void sorcerer::run_special_attack(const special_attack& plan) {
  if (opening_frame()) play_call();
  const int32_t t = count_frame();
  for (const sweep& s : plan.sweeps) {
    // Sweep ranges are inclusive. Overlapping sweeps each move the body, so their steps add up.
    if (t < s.first || t > s.last) continue;
    move(s.dx, 0);
    move(0, s.dy);
  }
  for (const strike& s : plan.strikes) {
    if (t != s.frame) continue;
    if (s.side == beam::a) {
      fire_shot(3 * power, x + width - beam_reach, y, 1.0, beam_kind);
    } else {
      fire_shot(3 * power, x, y, 0.0, beam_kind);
    }
  }
  // A plan with end = 100 ends on counted frame 100, after that frame's sweeps and strikes have
  // run.
  end_attack_after(plan.end - 1);
}

void sorcerer::play_cast() { play_sound(sound("Sound\\ulvaq09.wav"), 1, 1); }

void sorcerer::play_call() { play_sound(sound("Sound\\ulvaq08.wav"), 1, 1); }
