/*
 * Runs the second form as states that think steps once a frame, with state_timer as the frame
 * count and param_a and param_b as each attack's scratch. State 0 draws a heading, state 1 drifts
 * and then draws an attack from a table, and each attack returns to 0 through next or
 * return_to_height. The fury lives in power: the first fury drift raises it from 30 to 40 and
 * reddens the stage, and in_fury tests for 40. Below 1500 hp the fury drift enters state 12, which
 * loops on itself.
 */
#include "enemies/godmari2.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "core/draw.h"
#include "core/globals.h"
#include "core/sound_catalogue.h"
#include "core/stage.h"
#include "enemies/ai_common.h"
#include "enemies/godmari_common.h"

namespace {

using angles::half_pi;
using angles::pi;
using angles::three_half_pi;
using angles::two_pi;

constexpr enemy_constants constants{.hp = 4500, .width = 100, .height = 100, .power = 30,
                                    .shots = 200, .flags = enemy_flag::flying};
constexpr int32_t calm_power = 30;
constexpr int32_t fury_power = 40;  // also the sign of the fury
constexpr int32_t fury_below = 2500;
constexpr int32_t barrage_below = 1500;
constexpr int32_t cruising_y = 200;

constexpr int32_t wind_blast = 10;
constexpr int32_t sticking_shot = 31;
constexpr int32_t deathlash = 37;
constexpr int32_t bouncer = 43;
constexpr int32_t burst = 71;
constexpr int32_t wind = 77;
constexpr int32_t waiting_beam = 83;

// The attack for each draw of random_up_to(12), outside and in the fury.
constexpr std::array<int32_t, 13> calm_attacks{2, 2, 3, 3, 4, 4, 5, 5, 8, 8, 11, 11, 9};
// Against the calm table, the fury swaps the beams (3) and the shots from above (5) for their
// faster versions, 6 and 7, and moves the retreat and spray (4) into the old slots of 5; entry 12
// alone gives the bombs.
constexpr std::array<int32_t, 13> fury_attacks{2, 2, 6, 6, 7, 7, 4, 4, 8, 8, 11, 11, 9};

constexpr int32_t halo_copies = 30;

kit_handle pose(int32_t cell) { return sheet_cell(godmari_sheet, cell); }

void play(sound_ref s) { play_sound(s, 1, 1); }

// The aim from a point 150 px above the top edge at the body's centre
// less 15, as the attacks from above take it.
double aim_from_above(const UNIT& boss, const UNIT& player) {
  // The differences are taken from (centre_x - 15, y - 150), the muzzle of run_shots_from_above's
  // bouncers; with the boss at y 200 and the player's centre at y 400, dy is 350.
  return std::atan2(static_cast<double>(centre_y(player) - boss.y + 150),
                    static_cast<double>(centre_x(player) - centre_x(boss) + 15));
}

}  // namespace

godmari2::godmari2() { build(constants); }

void godmari2::next(int32_t s) {
  state = s;
  state_timer = 0;
}

bool godmari2::in_fury() const { return power == fury_power; }

void godmari2::face_right_of(int32_t point_x) { facing = centre_x(*this) < point_x ? 1 : 0; }

// A slot kept in param_a or param_b may since hold another shot; checking the kind keeps the
// attack from moving or resetting that shot.
shot* godmari2::kept_shot(int32_t slot, int32_t kind) {
  shot* s = shot_at(slot);
  return s != nullptr && s->kind == kind ? s : nullptr;
}

void godmari2::return_to_height(int32_t from) {
  const int32_t t = state_timer;
  if (t == from) {
    // The step truncates: from y 355 it is -155 / 20 = -7, so 20 moves cover 140 px to y 215, and
    // frame from + 21 snaps y to 200.
    param_b = (cruising_y - y) / 20;
  } else if (t > from && t <= from + 20) {
    move(0, param_b);
  } else if (t == from + 21) {
    y = cruising_y;
    param_a = 0;
    param_b = 0;
    next(0);
  }
}

void godmari2::run_heading() {
  // A step of 3 to 7 px to the right or 2 to 7 to the left.
  param_a = (50 - random_up_to(100)) / 10;
  // Draws from 41 to 59 truncate to 0 and fall to the else branch, giving a step of 2 to the left.
  if (param_a > 0) {
    param_a += 2;
    facing = 1;
  } else {
    param_a -= 2;
    facing = 0;
  }
  image = pose(0);
  state = 1;
}

void godmari2::run_drift() {
  const int32_t t = ++state_timer;
  image = pose((t / 20) % 2);
  // A move that reports 1 reverses both the step and the facing.
  if (move(param_a, 0) == 1) {
    param_a = -param_a;
    facing = 1 - facing;
  }
  if (t > 40) {
    state_timer = 0;
    state = calm_attacks[static_cast<std::size_t>(random_up_to(12))];
  }
}

void godmari2::run_fury_drift() {
  const int32_t t = ++state_timer;
  // Testing for the calm power makes the cut-in and the reddening happen only on the first fury
  // frame.
  if (power == calm_power) {
    show_portrait_cutin(7);
    power = fury_power;
    if (current_stage != nullptr) current_stage->redden_on();
  }
  image = pose((t / 20) % 2);
  trail_pose(*this, t);
  if (move(2 * param_a, 0) == 1) {
    param_a = -param_a;
    facing = 1 - facing;
  }
  if (t > 25) {
    state_timer = 0;
    const int32_t r = random_up_to(12);
    // The barrage is checked only when a fury drift ends; its params are cleared because param_b
    // counts its runs.
    if (hp < barrage_below) {
      state = 12;
      param_a = 0;
      param_b = 0;
    } else {
      state = fury_attacks[static_cast<std::size_t>(r)];
    }
  }
}

void godmari2::run_dash_slash(const UNIT& player) {
  int32_t& t = ++state_timer;
  if (t == 1) {
    play(sound("Sound\\e_jigen.wav"));
    image = pose((t / 20) % 2);
    param_a = (centre_x(player) - centre_x(*this)) / 20;
    param_b = (centre_y(player) - centre_y(*this)) / 20;
    face_right_of(centre_x(player));
  }
  if (t >= 2 && t <= 20) {
    trail_pose(*this, t);
    move(param_a, param_b);  // 19/20 of the way to the player
  }
  // Jumping from 21 to 50 makes the pause before the slash run from here to frame 67.
  if (t == 21) t = 50;
  if (t == 68) {
    image = pose(2);
    // param_b now holds the slash's slot; the slash hits at 1.5 times power, 45 calm or 60 in the
    // fury.
    param_b = fire_shot(static_cast<int32_t>(1.5 * power), 0, 0, facing, deathlash);
  }
  // The slash circles the body once in 18 frames, clockwise facing right.
  // It is placed before the return below takes param_b for its step.
  if (t >= 68 && t <= 87) {
    if (shot* slash = kept_shot(param_b, deathlash)) {
      // Frames 68 to 87 are 20 frames, so the slash completes its turn at 86 and goes one step
      // past it at 87. It sits 125 px from the centre, shifted back 75 on each axis.
      const double turn = (t - 68) * two_pi / 18;
      const double theta = facing == 1 ? turn : pi - turn;
      slash->place_at(centre_x(*this) + std::cos(theta) * (width / 2 + 75) - 75,
                      centre_y(*this) + std::sin(theta) * (height / 2 + 75) - 75);
    }
  }
  return_to_height(87);
}

void godmari2::run_beams(const UNIT& player, int32_t launch_at, int32_t end) {
  image = pose(2);
  const int32_t t = ++state_timer;
  if (t == 1) face_right_of(centre_x(player));
  if (t >= 5 && t <= 40 && t % 5 == 0) {
    // Eight pairs, at t 5 to 40: the row at y 200 steps right from x 0 to 700, and the row at y
    // 500 steps left from 750 to 50, 100 px apart.
    fire_shot(power, 20 * (t - 5), 200, half_pi, waiting_beam);
    fire_shot(power, 850 - 20 * t, 500, three_half_pi, waiting_beam);
    play(sound("Sound\\equip.wav"));
  }
  if (t == launch_at) {
    play(sound("Sound\\e_mari.wav"));
    // Every waiting beam flies, whoever fired it in which attack.
    for (shot& s : shots) {
      if (s.active == 1 && s.kind == waiting_beam) s.set_age(90);
    }
  }
  if (t >= launch_at && t < end) image = pose(3);
  if (t >= end) next(0);
}

void godmari2::run_retreat_and_spray(const UNIT& player) {
  if (state_timer == 0) face_right_of(player.x + 15);
  const int32_t t = ++state_timer;
  if (t < 60) {
    trail_pose(*this, t - 1);
    image = pose((t / 2) % 2);
    move(9 - 18 * facing, 0);  // backs away from the player
  }
  if (t == 60) {
    play(sound("Sound\\e_mari.wav"));
    face_right_of(player.x + 15);
  }
  if (t > 60) {
    image = pose(3);
    // Shots fire on even frames from 75 to 110, eighteen in all, at a quarter of power: 7 calm or
    // 10 in the fury.
    if (t >= 75 && t % 2 == 0) {
      play(sound("Sound\\ulvaq09.wav"));
      const int32_t r = random_up_to(100);
      const int32_t from_x = x + (width - 30) * facing;
      const double aim = std::atan2(static_cast<double>(centre_y(player) - (y + 15)),
                                    static_cast<double>(centre_x(player) - from_x));
      // For r from 0 to 100 the jitter runs from -pi/15 to +pi/10 about the aim, so the spread is
      // uneven about it.
      fire_shot(power / 4, from_x, y + 14, aim + r * pi / 600 - pi / 15, bouncer);
    }
  }
  if (t > 110) next(0);
}

void godmari2::run_shots_from_above(const UNIT& player, int32_t every, int32_t stick_at,
                                    int32_t end) {
  image = pose(2);
  const int32_t t = ++state_timer;
  if (t == 1) face_right_of(player.x + 15);
  // State 5 passes (20, 80, 90): volleys at 20, 40, 60 and 80, and it leaves at 91. State 7 passes
  // (10, 50, 60): six volleys from 10, and it leaves at 61.
  if (t % every == 0) {
    play(sound("Sound\\ulvaq09.wav"));
    const double aim = aim_from_above(*this, player);
    fire_shot(power, centre_x(*this) - 15, y - 150, aim, bouncer);
    // One volley also leaves a shot that sticks where it lands.
    if (t == stick_at) fire_shot(power, centre_x(*this) - 15, y, aim, sticking_shot);
  }
  if (t > end) next(0);
}

void godmari2::run_wind_cone(const UNIT& player) {
  image = pose(2);
  const int32_t t = ++state_timer;
  if (t == 1) {
    face_right_of(player.x + 15);
    // param_a keeps the wind's slot so that frame 40 can reset that shot.
    param_a = fire_shot(power, centre_x(*this) + 40 - 80 * facing, centre_y(*this) + 40, facing,
                        wind);
  }
  if (t >= 15 && t <= 29) {
    play(sound("Sound\\bmimi00.wav"));
    const int32_t r1 = random_up_to(30);
    const int32_t r2 = random_up_to(30);
    // 36 degrees either way in the fury, 22.5 otherwise.
    const double narrowing = in_fury() ? 5.0 : 8.0;
    const double s = (random_up_to(100) - 50) * pi / 50 / narrowing;
    fire_shot(power, centre_x(*this) - 75 + 40 * facing + r2, centre_y(*this) - 45 + r1,
              3 * pi / 4 - facing * half_pi + s, wind_blast);
  }
  if (t == 40) {
    if (shot* w = kept_shot(param_a, wind)) w->reset();
  }
  if (t == 50) {
    next(0);
    param_a = 0;
  }
}

void godmari2::run_bombing_dash() {
  const int32_t t = state_timer;
  facing = 0;
  if (t < 30) {
    move(5, 0);
    image = pose((t / 2) % 2);
  } else {
    move(15, 0);
    image = pose(2);
  }
  trail_pose(*this, t);
}

void godmari2::run_bombs() {
  const int32_t t = ++state_timer;
  if (t < 60) run_bombing_dash();
  if (t == 60) {
    show_portrait_cutin(5);
    // random_up_to(2) picks the site; bomb_site_at turns any index outside 0 to 2 into null, which
    // run_bombing skips.
    param_b = random_up_to(2);
  }
  if (t >= 61 && t <= 89) image = pose(3);
  run_bombing(*this, bomb_site_at(param_b), {power, 2 * power}, t, 90);
  if (t >= 240) {
    next(0);
    param_a = 0;
  }
}

void godmari2::run_dive(const UNIT& player) {
  const int32_t t = ++state_timer;
  if (t == 1) {
    play(sound("Sound\\e_jigen.wav"));
    image = pose((t / 20) % 2);
    face_right_of(centre_x(player));
  }
  if (t >= 2 && t <= 20) {
    image = pose((t / 20) % 2);
    // Over frames 2 to 20 the drop totals 2 * (2 + ... + 20) = 418 px if each move goes its full
    // length.
    move(0, 2 * t);  // an accelerating drop
    face_right_of(centre_x(player));
  }
  if (t == 61) {
    const double theta = aim_at(player);
    const double v = in_fury() ? 30 : 15;
    // At frame 61 the aim is split into whole x and y steps for a speed of 15, or 30 in the fury,
    // truncated toward zero.
    param_a = static_cast<int32_t>(v * std::cos(theta));
    param_b = static_cast<int32_t>(v * std::sin(theta));
    facing = param_a >= 0 ? 1 : 0;
    play(sound("Sound\\e_kick.wav"));
  }
  if (t >= 62 && t <= 119) {
    image = pose(4 + (t / 20) % 2);
    trail_pose(*this, t - 61);
    if (move(param_a, 0) == 1) {
      play(sound("Sound\\e_kick.wav"));
      param_a = -param_a;
      facing = 1 - facing;
    }
    move(0, param_b);  // no bounce in y
    for (const int32_t dy : {5, 15}) {
      const int32_t r = random_up_to(100);
      if (facing == 0) {
        fire_shot(power, x - 20, y + dy, r * pi / 100 - half_pi, burst);
      } else {
        fire_shot(power, x + width - 20, y + dy, r * pi / 100 + three_half_pi, burst);
      }
    }
  }
  return_to_height(120);
}

void godmari2::run_final_barrage(const UNIT& player) {
  int32_t& t = ++state_timer;
  if (t < 60) run_bombing_dash();
  if (t == 60) show_portrait_cutin(8);
  if (t >= 61 && t <= 89) image = pose(3);
  if (t == 90) {
    // Each run lifts param_b by 3 from a multiple of 3, and otherwise by param_b % 3, then adds a
    // random draw. From 0, a draw of 1 gives 4 (site 1); then 4 + 1 + 0 gives 5 (site 2). Because
    // it only grows, it reaches 15 after a few runs.
    param_b += param_b % 3 == 0 ? 3 : param_b % 3;
    param_b += random_up_to(2);
  }
  run_bombing(*this, bomb_site_at(param_b % 3), {power, 2 * power}, t, 90);
  if (t == 210) {
    image = pose(5);
    // Below 15 the loop restarts at 81, skipping the dash and the cut-in, with a fresh spiral
    // count; at 15 or more the wind is loosed and the blasts follow.
    if (param_b < 15) {
      t = 80;  // the next run from 81
      param_a = 0;
    } else {
      fire_shot(power, centre_x(*this) + 40 - 80 * facing, centre_y(*this) + 40, facing, wind);
    }
  }
  if (t >= 211 && t <= 359) {
    image = pose(4 + (t / 2) % 2);
    if (t < 225) {
      play(sound("Sound\\bmimi00.wav"));
      const double theta = aim_from_above(*this, player);
      for (const double spread : {0.0, pi / 3, -pi / 3}) {
        fire_shot(power, centre_x(*this) - 60 + 40 * facing, centre_y(*this) - 30, theta + spread,
                  wind_blast);
      }
    }
  }
  if (t >= 360) {
    t = 80;
    param_a = 0;
    param_b = 0;
  }
}

void godmari2::think(deer& player) {
  start_dying_when_beaten();
  switch (state) {
    case 0:
      run_heading();
      break;
    case 1:
      if (hp >= fury_below) {
        run_drift();
      } else {
        run_fury_drift();
      }
      break;
    case 2:
      run_dash_slash(player);
      break;
    case 3:
      run_beams(player, 70, 100);
      break;
    case 4:
      run_retreat_and_spray(player);
      break;
    case 5:
      run_shots_from_above(player, 20, 80, 90);
      break;
    case 6:
      run_beams(player, 55, 80);
      break;
    case 7:
      run_shots_from_above(player, 10, 50, 60);
      break;
    case 8:
      run_wind_cone(player);
      break;
    case 9:
      run_bombs();
      break;
    case 10:
      run_dying(vanishing);
      break;
    case 11:
      run_dive(player);
      break;
    case 12:
      run_final_barrage(player);
      break;
    default:
      break;
  }
}

void godmari2::draw() {
  Czanzou::draw(110);
  if (in_fury()) {
    // A shimmering halo of coloured copies.
    for (int32_t i = 0; i < halo_copies; ++i) {
      // Each of the 30 copies gets a random tint and an offset of up to 20 px each way, drawn at
      // alpha 100; the brightness is set back to white after the loop.
      const int32_t r = random_up_to(255);
      const int32_t g = random_up_to(255);
      const int32_t b = random_up_to(255);
      set_draw_brightness(r, g, b);
      const int32_t r1 = random_up_to(40);
      const int32_t r2 = random_up_to(40);
      draw_world_image_alpha(x - 20 + r2, y - 20 + r1, facing, image, 100);
    }
    set_draw_brightness(255, 255, 255);
  }
  draw_body();
  draw_shots();
}
