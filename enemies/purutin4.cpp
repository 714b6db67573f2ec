/*
 * Runs the giant last form as its own state loop, apart from the shared boss states. State 0
 * waits, then states 2 to 7 cycle through a dense spiral, bomb rings, a falling row and a slow
 * spiral, with short waits between them. param_b drives the spinning wheel and the rocking body in
 * draw, and below_half switches on the extra shots and blades.
 */
#include "enemies/purutin4.h"

#include <array>
#include <cmath>

#include "core/draw.h"

namespace {

using angles::half_pi;
using angles::pi;
using angles::two_pi;

constexpr enemy_constants constants{.hp = 5000, .width = 150, .height = 150, .power = 60,
                                    .shots = 1000,
                                    .flags = enemy_flag::flying | enemy_flag::contact};
constexpr image_group sheet = images("Image\\purutin4.png");
constexpr int32_t body_cell = 0;
constexpr int32_t wheel_cell = 1;

constexpr int32_t spin_wrap = 600;
constexpr int32_t star_kind = 61;
constexpr int32_t bomb_kind = 4;
constexpr int32_t drop_kind = 10;
constexpr int32_t dark_ball_kind = 78;

// The spirals turn once in 25 frames, from 40 to 519; over at 540.
constexpr int32_t spiral_from = 40;
constexpr int32_t spiral_until = 520;
constexpr int32_t spiral_end = 540;
// Bomb rings every 30 frames from 40 to 250, every other one turned by a
// half step.
constexpr bomb_beats ring_beats{.first = 40, .period = 30, .last = 250};
constexpr int32_t ring_bombs = 9;
constexpr int32_t rings_end = 251;
// The falling row every 60 frames, aimed stars between them.
constexpr int32_t row_period = 60;
constexpr int32_t row_spacing = 125;
constexpr int32_t row_end = 360;
constexpr std::array<body_offset, 4> four_stars{{{-10, -20}, {-20, -10}, {0, -10}, {-10, 0}}};
constexpr std::array<body_offset, 8> eight_stars{
    {{-10, -30}, {-30, -10}, {10, -10}, {-10, 10}, {-20, -20}, {-20, 0}, {0, -20}, {0, 0}}};
constexpr int32_t ball_period = 7;
constexpr int32_t aimed_period = 50;

}  // namespace

purutin4::purutin4() {
  build(constants);
  image = sheet_cell(sheet, body_cell);
}

void purutin4::think(deer& player) {
  start_dying_when_beaten();
  // The wheel stops turning once hp reaches 0.
  if (hp >= 1) spin();
  const int32_t t = state_timer;
  switch (state) {
    case 0:  // waiting
      // After this wait the cycle runs 2, 3, 4, 5, 6, 7 and back to 2, for as long as it lives.
      count_to(120, 2);
      break;
    case 2:  // the dense spiral
      if (t == spiral_from) play_attack_cry();
      if (t >= spiral_from && t < spiral_until) {
        fire_spiral_shot(star_kind, centre_x(*this) - 10, centre_y(*this) - 10);
        // Below half it fires two spiral shots a frame, each with its own random jitter.
        if (below_half()) fire_spiral_shot(star_kind, centre_x(*this) - 10, centre_y(*this) - 10);
      }
      count_to(spiral_end, 3);
      break;
    case 3:
      count_to(30, 4);
      break;
    case 4:  // bomb rings
      if (t == 20) play_attack_cry();
      on_bomb_beat(ring_beats, t, [&](int32_t n) {
        // Odd beats are turned by pi/9, half the 2pi/9 gap between the nine bombs.
        const double turn = n % 2 == 1 ? pi / 9 : 0.0;
        for (int32_t k = 0; k < ring_bombs; ++k) {
          fire_shot(power, centre_x(*this) - 50, centre_y(*this) - 50,
                    k * two_pi / ring_bombs + turn, bomb_kind);
        }
      });
      count_to(rings_end, 5);
      break;
    case 5:
      count_to(30, 6);
      break;
    case 6:  // the falling row
      // Rows fall at t = 60, 120 and on to 360, so six rows of seven. They are 125 px apart and
      // centred 50 px left of the body's centre.
      if (t >= 20 && t % row_period == 0) {
        play_bomb_sound();
        for (int32_t j = -3; j <= 3; ++j) {
          fire_shot(power, centre_x(*this) - 50 + row_spacing * j, y - 225, half_pi, drop_kind);
        }
      }
      // Below half, four aimed stars fly at t = 30, 90 and on to 330, halfway between the rows.
      if (below_half() && t >= 20 && t % row_period == 30) {
        play_bomb_sound();
        fire_aimed(player, four_stars, 4);
      }
      count_to(row_end, 7);
      break;
    case 7:  // the slow spiral
      if (t == spiral_from) play_attack_cry();
      if (t >= spiral_from && t < spiral_until) {
        // A dark ball every 7 frames, and stars every 50 frames: eight stars below half, four
        // otherwise.
        if (t % ball_period == 0) {
          fire_spiral_shot(dark_ball_kind, centre_x(*this) - 50, centre_y(*this) - 50);
        }
        if (t % aimed_period == 0) {
          play_bomb_sound();
          if (below_half()) {
            fire_aimed(player, eight_stars, 5);
          } else {
            fire_aimed(player, four_stars, 5);
          }
        }
      }
      // Back to state 2, so the barrages loop.
      count_to(spiral_end, 2);
      break;
    case 10:
      run_giant_dying();
      break;
    default:
      break;
  }
}

void purutin4::draw() {
  Czanzou::draw(110);
  // Wheel and body are skipped while blink % 4 is 2 or 3; shots still draw on every frame.
  if (blink % 4 < 2) {
    const int32_t cx = centre_x(*this);
    const int32_t cy = centre_y(*this);
    // param_b wraps at 600, which is 6 wheel turns and 20 rocks.
    const double theta = param_b * two_pi / 100;
    const kit_handle wheel = sheet_cell(sheet, wheel_cell);
    draw_world_image_rotated_alpha(cx, cy, 1.0, theta, wheel, 255);
    // Each wheel copy sits a quarter turn from the other; the two copies added below half fill the
    // eighths between them.
    draw_world_image_rotated_alpha(cx, cy, 1.0, theta + half_pi, wheel, 255);
    if (below_half()) {  // eight blades
      draw_world_image_rotated_alpha(cx, cy, 1.0, theta + pi / 4, wheel, 255);
      draw_world_image_rotated_alpha(cx, cy, 1.0, theta + 3 * pi / 4, wheel, 255);
    }
    const double rock = 0.5 * std::sin(param_b * two_pi / 30);
    // The body is drawn at twice its size and rocks up to 0.5 rad either way, once per 30 counts:
    // 30 frames, or 15 below half.
    draw_world_image_rotated_alpha(cx, cy, 2.0, rock, sheet_cell(sheet, body_cell), 255);
  }
  draw_shots();
}

// The wheel's counter: a full turn in 100 counts, twice as fast below half.
void purutin4::spin() {
  if (param_b < spin_wrap) {
    param_b += below_half() ? 2 : 1;
  } else {
    param_b = 0;
  }
}

// Turning once in 25 frames, each shot jittered by up to one frame's turn
// either way.
void purutin4::fire_spiral_shot(int32_t kind, int32_t at_x, int32_t at_y) {
  const int32_t r = random_up_to(30);
  // For example t = 50 and r = 15 give 50 * 2pi / 25 = 4pi, a shot at angle 0; r = 0 turns it back
  // by one frame's step.
  const double angle = (state_timer + (r - 15) / 15.0) * two_pi / 25;
  fire_shot_mode(power, at_x, at_y, angle, kind, 3);
}

void purutin4::fire_aimed(const UNIT& player, std::span<const body_offset> from, int32_t mode) {
  const double aim = aim_at(player);
  // One aim is taken for every offset, so the stars fly in parallel and keep their formation.
  for (const body_offset& at : from) {
    fire_shot_mode(power, centre_x(*this) + at.dx, centre_y(*this) + at.dy, aim, star_kind, mode);
  }
}

// The contact box stays armed; only the gauge's picture blinks out.
void purutin4::run_giant_dying() {
  const int32_t t = state_timer;
  if (t == 0) play_death_sound();
  // The picture is blanked on the odd frames from 15 to 29.
  if (t >= 15 && t <= 29 && t % 2 == 1) image = blank_image();
  // alive drops to 0 on the 31st call of the dying.
  if (t == 30) alive = 0;
  ++state_timer;
}
