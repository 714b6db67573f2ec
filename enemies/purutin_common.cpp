/*
 * Holds what the counter-shot bosses share. answer_hits fires the counter volley and clears the
 * hit flag; run_shared_state plays the falling, first idle, flame, short idles and dying. The
 * helpers set poses, step the state timer and fire bombs and drops at offsets from the body's
 * top-left corner.
 */
#include "enemies/purutin_common.h"

#include "core/sound_catalogue.h"

namespace {

constexpr int32_t bullet_kind = 3;
constexpr int32_t flame_kind = 86;
constexpr int32_t flame_power = 100;
constexpr int32_t bomb_kind = 4;
constexpr int32_t drop_kind = 10;

constexpr int32_t first_idle = 120;
constexpr int32_t short_idle = 30;

constexpr bomb_beats march_beats{.first = 20, .period = 20, .last = 140};
constexpr int32_t march_step = 75;
constexpr int32_t march_height = 225;

}  // namespace

void play_attack_cry() { play_sound(sound("Sound\\bmimi02.wav"), 1, 1); }

void play_bomb_sound() { play_sound(sound("Sound\\e_bom.wav"), 1, 1); }

void purutin_shooter::answer_hits(const counter_form& form) {
  start_dying_when_beaten();
  // hp at 1 or more keeps the hit that beats the boss from firing; the flag is cleared every frame
  // either way.
  if (hp >= 1 && param_b == 1) {
    for (const body_offset& at : form.counter) {
      // Every counter shot is fired at angle pi, from its offset relative to the body's centre.
      fire_shot(power, centre_x(*this) + at.dx, centre_y(*this) + at.dy, angles::pi, bullet_kind);
    }
  }
  param_b = 0;
}

void purutin_shooter::run_shared_state(const counter_form& form) {
  switch (state) {
    case 0:  // falling
      image = sheet_cell(form.sheet, 0);
      break;
    case 1:
      idle(form, first_idle, 2);
      break;
    case 2:
      flame(form);
      break;
    case 3:
      // States 3 and 5 are the short pauses that lead into the bomb state and the drop state;
      // state 2's flame ends by going to 3.
      idle(form, short_idle, bomb_state);
      break;
    case 5:
      idle(form, short_idle, drop_state);
      break;
    case 10:
      // The contact box stays armed: touching the dying body still hurts.
      run_dying({.sheet = form.sheet, .frames = dying_frames::alternating, .cell = 0,
                 .contact_off = false});
      break;
    default:
      break;
  }
}

void purutin_shooter::attack_pose(const counter_form& form, int32_t until) {
  // The wind-up cell is shown before until, and the attack cell from until onward.
  image = sheet_cell(form.sheet, state_timer < until ? form.wind_up_cell : form.attack_cell);
}

void purutin_shooter::wind_up_and_cry(const counter_form& form) {
  attack_pose(form, attack_wind_up);
  if (state_timer == attack_wind_up) play_attack_cry();
}

void purutin_shooter::idle_pose(const counter_form& form) {
  image = sheet_cell(form.sheet, (state_timer / 5) % 2);
}

void count_state_to(UNIT& u, int32_t end, int32_t next_state) {
  // The timer runs from 0 to end, so a state lasts end + 1 calls; for example, end 30 gives 31
  // frames.
  if (u.state_timer == end) {
    u.state = next_state;
    u.state_timer = 0;
  } else {
    ++u.state_timer;
  }
}

void purutin_shooter::fire_bomb(body_offset from, double angle) {
  // Bombs are placed from the top-left corner (x, y), unlike counter shots, which are placed from
  // the centre.
  fire_shot(power, x + from.dx, y + from.dy, angle, bomb_kind);
}

void purutin_shooter::fire_bombs(std::span<const body_offset> from, double angle) {
  for (const body_offset& at : from) fire_bomb(at, angle);
}

void purutin_shooter::drop_bomb(int32_t at_x, int32_t at_y, double angle) {
  fire_shot(power, at_x, at_y, angle, drop_kind);
}

void purutin_shooter::march_drops(bool in_pairs) {
  on_bomb_beat(march_beats, state_timer, [&](int32_t n) {
    // Beat n drops at x - 75n, so the line marches left by 75 px a beat.
    const int32_t at_x = x - march_step * n;
    drop_bomb(at_x, y - march_height, angles::half_pi);
    // The rising partner starts 225 below, at the same x, and flies upward.
    if (in_pairs) drop_bomb(at_x, y + march_height, angles::three_half_pi);
  });
}

void purutin_shooter::idle(const counter_form& form, int32_t end, int32_t next_state) {
  idle_pose(form);
  count_to(end, next_state);
}

void purutin_shooter::flame(const counter_form& form) {
  const int32_t t = state_timer;
  attack_pose(form, form.flame_from);
  if (t == form.flame_from) play_attack_cry();
  // Flames fire on every frame from flame_from up to flame_until - 1; for example 20 to 99 gives
  // 80 frames for each offset.
  if (t >= form.flame_from && t < form.flame_until) {
    for (const body_offset& at : form.flames) {
      // Flame shots carry power times 100 and fly at angle 0.
      fire_shot(power * flame_power, x + at.dx, y + at.dy, 0.0, flame_kind);
    }
  }
  // The flame state always leads to the short pause in state 3.
  count_to(form.flame_end, 3);
}
