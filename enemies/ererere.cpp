/*
 * The hero's double as a boss: choose (state 2) picks a move from a weighted row keyed by
 * horizontal distance and height. Each move ends in choose, in state 0 (the airborne drift) or in
 * a follow-up move. A move that steers a fired shot keeps the shot's slot in param_a and looks it
 * up each frame with kept_shot and the kind, so a shot that has ended is left alone. param_b
 * counts special moves, which override the draw once at two thirds of the hit points and once
 * below a third.
 */
#include "enemies/ererere.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <span>

#include "core/draw.h"
#include "enemies/double_and_finale_common.h"

namespace {

using namespace finale_bosses;
using angles::pi;
using angles::two_pi;

constexpr enemy_constants constants{
    .hp = 3000, .width = 30, .height = 30, .power = 10, .shots = 200};
// The hero's sheets: running and rising, the swing, dashing and turning.
constexpr image_group run_cells = images("Image\\ulvaq01.png");
constexpr image_group swing_cells = images("Image\\ulvaq02.png");
constexpr image_group turn_cells = images("Image\\ulvaq03.png");
constexpr int32_t rising_cell = 3;
constexpr int32_t raised_swing_cell = 3;

constexpr sound_ref swing_sound = sound("Sound\\ulvaq01.wav");
constexpr sound_ref jump_sound = sound("Sound\\ulvaq02.wav");
constexpr sound_ref dash_sound = sound("Sound\\ulvaq03.wav");
constexpr sound_ref rune_sound = sound("Sound\\e_gung.wav");

constexpr int32_t dash_sword_kind = 12;
constexpr int32_t sword_kind = 19;
constexpr int32_t boomerang_kind = 35;
constexpr int32_t air_slash_kind = 54;
constexpr int32_t special_kind = 106;
constexpr int32_t rune_kind = 109;
constexpr int32_t special_cutin = 24;

constexpr int32_t run_speed = 4;
constexpr int32_t dash_speed = 7;
constexpr int32_t retreat_speed = 25;
constexpr int32_t jump_speed = 18;
constexpr int32_t hop_speed = 13;
constexpr int32_t near = 50;  // closer than this and higher: the rune

// 28 frames of the standing cell, silent and without a blink, gone in the 29th.
constexpr dying_sequence dying{.sheet = run_cells, .frames = dying_frames::fixed, .cell = 0,
                               .blink_from = 28, .end = 28, .death_sound = false};

// A choice row: r up to last (of 0..100) gives state.
struct band {
  int32_t last = 0;
  int32_t state = 0;
};
constexpr std::array<band, 4> beyond_300{{{59, 3}, {89, 9}, {94, 7}, {100, 6}}};
constexpr std::array<band, 5> beyond_150{{{49, 3}, {79, 9}, {86, 7}, {93, 6}, {100, 5}}};
constexpr std::array<band, 6> beyond_75{{{19, 6}, {39, 4}, {59, 3}, {69, 9}, {84, 5}, {100, 7}}};
constexpr std::array<band, 5> close_by{{{24, 4}, {49, 3}, {69, 5}, {89, 6}, {100, 9}}};
constexpr std::array<band, 6> right_below{{{69, 8}, {74, 3}, {79, 4}, {84, 5}, {89, 6}, {100, 7}}};

// Checked from far to near: the right_below row needs a distance under 50 px with the player
// higher (smaller y), and 50–75 px always uses close_by.
std::span<const band> choice_row(int32_t distance, bool player_higher) {
  if (distance >= 301) return beyond_300;
  if (distance >= 151) return beyond_150;
  if (distance >= 76) return beyond_75;
  if (distance < near && player_higher) return right_below;
  return close_by;
}

// Example: at 200 px, r = 85 passes 49 and 79 and stops at 86, giving a ground slash (7).
int32_t pick(std::span<const band> row, int32_t r) {
  for (const band& b : row) {
    if (r <= b.last) return b.state;
  }
  // Every row ends at 100, so only an r above 100 reaches this.
  return row.back().state;
}

int32_t distance_to(const UNIT& from, const UNIT& player) {
  return std::abs(centre_x(from) - centre_x(player));
}

}  // namespace

ererere::ererere() { build(constants); }

void ererere::think(deer& player) {
  start_dying_when_beaten();
  switch (state) {
    case 0: airborne(); break;
    case 1: run(player); break;
    case 2: choose(player); break;
    case 3: dash(); break;
    case 4: turn_dash(); break;
    case 5: jump_slash(); break;
    case 6: jump(); break;
    case 7: ground_slash(); break;
    case 8: rune(); break;
    case 9: boomerang(player); break;
    case 10: run_dying(dying); break;
    case 11: air_slash(); break;
    case 12: dash_attack(); break;
    case 14: special(player); break;
    case 15: leap(); break;
    default: break;
  }
}

// Zeroing the timer lets the next state count its frames from n = 1.
void ererere::end_move(int32_t next_state) {
  state = next_state;
  state_timer = 0;
}

void ererere::record_dash_trail(int32_t counter) { record(3, counter, 2, x, y, image, facing); }

void ererere::airborne() {
  // Shows the rising cell while vspeed is positive, as jumps set it.
  image = sheet_cell(run_cells, vspeed > 0 ? rising_cell : 0);
  step_forward(*this, run_speed);
  state_timer = 0;  // the run counts from its landing
}

void ererere::run(const UNIT& player) {
  const int32_t n = ++state_timer;
  // Cells 0, 1 and 2 last three frames each: n 1–3 is cell 0, 4–6 is cell 1.
  image = sheet_cell(run_cells, ((n - 1) / 3) % 3);
  if (step_forward(*this, run_speed) == 1) {
    facing = 1 - facing;
    end_move(2);
  }
  const int32_t d = distance_to(*this, player);
  // These run after the wall test, so the rune can replace the choose that a wall just set, with
  // facing left flipped.
  if (d < near && player.y < y) {
    end_move(8);
  } else if (d >= near && n > 20) {
    end_move(2);
  }
}

void ererere::choose(const UNIT& player) {
  const int32_t d = distance_to(*this, player);
  param_a = d;
  facing = centre_x(*this) < centre_x(player) ? 1 : 0;
  const int32_t r = random_up_to(100);
  image = sheet_cell(run_cells, 0);
  // Example with 3000 hp: the first special comes at hp 2000 or less and the second below 1000;
  // damage past both before a choose gives them in two choices in a row.
  end_move(pick(choice_row(d, player.y < y), r));
  // The special move overrides the draw, once at two thirds and once below a third.
  if ((hp <= 2 * max_hp / 3 && param_b == 0) || (hp < max_hp / 3 && param_b == 1)) {
    param_a = 0;
    end_move(14);
  }
}

void ererere::dash() {
  const int32_t n = ++state_timer;
  image = sheet_cell(turn_cells, 0);
  if (n == 1) play_effect(dash_sound);
  step_forward(*this, dash_speed);
  record_dash_trail(n);
  if (n == 17) {
    const int32_t r = random_up_to(2);
    // r 0 chooses again, 1 attacks in the dash, and any other value leaps.
    end_move(r == 0 ? 2 : r == 1 ? 12 : 15);
  }
}

void ererere::turn_dash() {
  const int32_t n = ++state_timer;
  image = sheet_cell(turn_cells, 0);
  if (n == 1) {
    facing = 1 - facing;
    play_effect(dash_sound);
  }
  step_forward(*this, dash_speed);
  record_dash_trail(n);
  if (n == 17) end_move(2);
}

void ererere::jump_slash() {
  const int32_t n = ++state_timer;
  if (n == 1) {
    vspeed = jump_speed;
    play_effect(jump_sound);
  }
  if (grounded == 0) step_forward(*this, run_speed);
  if (n == 17) {
    play_effect(swing_sound);
    // param_a now holds the sword's slot for place_sword.
    param_a = fire_shot(power * 4, x + width * facing, y - 130, facing, sword_kind);
  }
  if (n >= 17 && n <= 48) place_sword(n);
  if (n == 60) {
    image = sheet_cell(run_cells, 0);
    end_move(0);
    return;
  }
  // The rising or standing cell up to frame 15, then swing cells 0–3, eleven frames each from
  // frame 16.
  image = n <= 15 ? sheet_cell(run_cells, vspeed > 0 ? rising_cell : 0)
                  : sheet_cell(swing_cells, (n - 16) / 11);
}

void ererere::jump() {
  image = sheet_cell(run_cells, rising_cell);
  vspeed = jump_speed;
  play_effect(jump_sound);
  end_move(0);
}

void ererere::ground_slash() {
  const int32_t n = ++state_timer;
  if (grounded == 0) step_forward(*this, run_speed);
  if (n == 1) {
    play_effect(swing_sound);
    param_a = fire_shot(power * 4, x + width * facing, y - 130, facing, sword_kind);
  }
  // The jump slash's arc, sixteen frames earlier.
  if (n <= 32) place_sword(n + 16);
  if (n == 40) {
    image = sheet_cell(run_cells, 0);
    end_move(0);
    return;
  }
  image = sheet_cell(swing_cells, n / 11);
}

void ererere::place_sword(int32_t p) {
  // Gone after its 24 frames: the slot is no longer the sword's.
  shot* sword = kept_shot(*this, param_a, sword_kind);
  if (sword == nullptr) return;
  const bool right = facing == 1;
  int32_t at_x = 0;
  int32_t at_y = 0;
  if (p <= 23) {
    at_x = right ? x + width - 10 : x - 90;
    at_y = y - 100;
  } else if (p <= 34) {
    // The arc joins the held positions at both ends: facing right, p = 24 gives x + width − 10, y
    // − 100 and p = 34 gives x + width + 10, y − 70.
    at_x = right ? x + width + 2 * p - 58 : x - 2 * p - 42;
    at_y = y + 3 * p - 172;
  } else {
    at_x = right ? x + width + 10 : x - 110;
    at_y = y - 70;
  }
  sword->place_at(at_x, at_y);
}

void ererere::rune() {
  const int32_t n = ++state_timer;
  image = sheet_cell(swing_cells, raised_swing_cell);
  // With width 30 the column's corner sits at x − 35 facing left and x − 5 facing right, 300 px
  // above its top, pinned there through frame 49.
  const int32_t at_x = x - 50 + width / 2 + 30 * facing;
  const int32_t at_y = y - 300;
  if (n == 1) {
    play_effect(rune_sound);
    // Power 10 gives 75.
    param_a = fire_shot(static_cast<int32_t>(power * 7.5), at_x, at_y, 1.0, rune_kind);
  } else if (n <= 49) {
    if (shot* column = kept_shot(*this, param_a, rune_kind)) column->place_at(at_x, at_y);
  }
  if (n >= 50) end_move(2);
}

void ererere::boomerang(const UNIT& player) {
  const int32_t n = ++state_timer;
  // The end comes before the pose: cell n / 10 would be past the sheet.
  if (n == 40) {
    image = sheet_cell(run_cells, 0);
    end_move(2);
    return;
  }
  // n up to 39 gives swing cells 0–3.
  image = sheet_cell(swing_cells, n / 10);
  if (n == 1) {
    const int32_t d = distance_to(*this, player);
    param_a = d;
    // It may throw away from the player, the boomerang coming back.
    if (random_up_to(100) < (d < 151 ? 30 : 70)) facing = 1 - facing;
    // A draw of 0 adds a hop with vspeed 13 and the dash sound to the throw.
    if (random_up_to(1) == 0) {
      play_effect(dash_sound);
      vspeed = hop_speed;
    }
  }
  if (n == 11) {
    fire_shot(power * 3, x - 5, y - 5, facing, boomerang_kind);
    play_effect(swing_sound);
  }
}

void ererere::air_slash() {
  const int32_t n = ++state_timer;
  // Cells 1–8 last two frames each: n = 1 and 2 show cell 1, n = 15 and 16 show cell 8, and n = 17
  // starts over.
  image = sheet_cell(turn_cells, 1 + ((n - 1) / 2) % 8);
  if (grounded == 0) step_forward(*this, run_speed);
  if (n == 1) {
    param_a = fire_shot(power, 0, 0, facing, air_slash_kind);
    play_effect(swing_sound);
  }
  if (n <= 20) {
    if (shot* slash = kept_shot(*this, param_a, air_slash_kind)) {
      // The slash turns 2π/18 a frame, so frames 1–20 go just over a full circle; facing left
      // mirrors it as π minus the angle.
      const double turned = (n - 1) * two_pi / 18;
      const double a = facing == 1 ? turned : pi - turned;
      // The radius is 65 px for the 30 px body; the −50 terms put the shot's corner 50 px up and
      // left of the orbit point.
      slash->place_at(std::cos(a) * (width / 2 + 50) + x + width / 2 - 50,
                      std::sin(a) * (height / 2 + 50) + y + height / 2 - 50);
    }
  }
  if (n == 25) end_move(0);
}

void ererere::dash_attack() {
  const int32_t n = ++state_timer;
  image = sheet_cell(swing_cells, (n - 1) / 8);
  if (grounded == 0) step_forward(*this, run_speed);
  if (n == 1) {
    fire_shot(power, x + width * facing, y - 15, facing + 2, dash_sword_kind);
    play_effect(swing_sound);
  }
  if (n == 25) end_move(2);
}

void ererere::special(const UNIT& player) {
  // Called on every frame of the special, so blink stays 1 throughout.
  hold_unhittable();
  const int32_t n = ++state_timer;
  if (n == 1) facing = centre_x(*this) <= centre_x(player) ? 1 : 0;
  image = n <= 19 ? sheet_cell(turn_cells, 0)
          : n <= 34 ? sheet_cell(swing_cells, raised_swing_cell)
                    : sheet_cell(swing_cells, 1);
  // It retreats 25 px a frame against the facing for 29 frames, up to 725 px.
  if (n <= 29) step_backward(*this, retreat_speed);
  // The blade's x is the body's centre when facing right and 600 px left of it when facing left.
  const auto blade_x = [this] { return centre_x(*this) + 600 * facing - 600; };
  const auto blade_y = [this] { return centre_y(*this) - 120; };
  if (n == 30) {
    show_move_cutin(special_cutin);
    param_a = fire_shot(power * 3, blade_x(), blade_y(), facing, special_kind);
  } else if (n >= 31 && n <= 149) {
    // The blade ends itself after 91 frames; its slot is then left alone.
    if (shot* blade = kept_shot(*this, param_a, special_kind)) {
      blade->set_angle(facing);
      blade->place_at(blade_x(), blade_y());
    }
  }
  // Frame 150 ends the special; param_b then counts it for choose.
  if (n >= 150) {
    ++param_b;
    end_move(2);
  }
}

void ererere::leap() {
  const int32_t n = ++state_timer;
  // n = 1 starts at cell 2, and the cells run 1–8 by n modulo 8.
  image = sheet_cell(turn_cells, 1 + n % 8);
  if (n == 1) {
    vspeed = jump_speed;
    play_effect(jump_sound);
  }
  if (grounded == 0) step_forward(*this, dash_speed);
  record(5, n, 2, x, y, image, facing);
  // At frame 18, r 1 turns into the air slash and 2 into the ground slash; any other value keeps
  // the leap going.
  if (n == 18) {
    const int32_t r = random_up_to(2);
    if (r == 1) {
      end_move(11);
      return;
    }
    if (r == 2) {
      end_move(7);
      return;
    }
  }
  // The check starts at frame 2, so the takeoff frame, still on the ground, does not end the leap.
  if (n >= 2 && grounded == 1) end_move(2);
}

void ererere::draw() { draw_fading_finale(); }
