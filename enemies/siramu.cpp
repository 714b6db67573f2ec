/*
 * Runs siramu's first fight frame by frame: think starts the dying when the fighter is beaten and
 * hands each frame to run_shared_state. It supplies a 20-frame dash that always leads into the
 * volley, and a blade fan that widens as HP falls. The state methods share state_timer, use
 * anim_counter as the bout's volley count and hold the dash's step in param_a and param_b. They
 * move the fighter from rest (0) to dash (1) and volley (2), back to dash, and after the fifth
 * volley to lying (3) and rest again.
 */
#include "enemies/siramu.h"

#include <array>
#include <cmath>

#include "core/draw.h"
#include "core/sound_catalogue.h"

namespace {

using angles::pi;

constexpr int32_t standing_width = 50;
constexpr int32_t standing_height = 100;
constexpr int32_t first_hp = 2600;
constexpr dying_sequence dying{.sheet = siramu::sheet, .frames = dying_frames::fixed, .cell = 2,
                               .blink_from = 28, .end = 28, .death_sound = false};
constexpr std::array<int32_t, 4> hover_cells{0, 1, 2, 1};

constexpr int32_t rest_frames = 30;
constexpr int32_t dash_speed = 20;
constexpr int32_t first_dash_frames = 20;
constexpr int32_t volley_frame = 40;
constexpr int32_t blade_mode = 2;

constexpr int32_t lying_width = 100;
constexpr int32_t lying_height = 50;
constexpr int32_t on_floor = 100;  // the lying timer from the landing on
constexpr int32_t last_lying_frame = 230;
constexpr int32_t fall_speed = 10;

}  // namespace

siramu::siramu() : siramu(first_hp) {}

siramu::siramu(int32_t fighter_hp) {
  build({.hp = fighter_hp, .width = standing_width, .height = standing_height, .power = 45,
         .shots = 500, .flags = enemy_flag::flying});
}

void siramu::think(deer& player) {
  start_dying_when_beaten();
  run_shared_state(
      player, first_dash_frames, [&] { state = 2; },
      [&] {
        // Wider as the HP falls: 3, 5 or 7 blades.
        const double aim = aim_at(player);
        const auto blade = [&](double angle) {
          fire_shot_mode(power, x, volley_y(), angle, blade_kind, blade_mode);
        };
        blade(aim);
        blade(aim + pi / 12);
        blade(aim - pi / 12);
        // Integer thresholds: with max_hp 2600 the middle pair joins below 1733 HP and the outer
        // pair below 866, so at 1700 HP five blades fly.
        if (hp < max_hp * 2 / 3) {
          blade(aim + pi / 9);
          blade(aim - pi / 9);
        }
        if (hp < max_hp / 3) {
          blade(aim + pi / 6);
          blade(aim - pi / 6);
        }
      });
}

void siramu::rest() {
  hover(state_timer, 4);
  // The timer grows before the test, so the rest ends on the frame it reaches 31. Zeroing
  // anim_counter starts the bout's volley count.
  if (++state_timer > rest_frames) {
    anim_counter = 0;
    state_timer = 0;
    state = 1;
  }
}

bool siramu::dash(const UNIT& player, int32_t last_frame) {
  record(4, state_timer, 5, x, y, image, facing);
  hover(state_timer, 4);
  if (state_timer == 0) {
    double a = 0.0;
    switch (random_up_to(2)) {
      case 0:
        a = aim_at(player);
        break;
      case 1:
        // The aim turned by -pi/2 plus a random multiple of pi/30.
        a = aim_at(player) + random_up_to(30) * pi / 30 - pi / 2;
        break;
      default:
        a = random_up_to(100) * pi / 50;
        break;
    }
    // The step is cut to whole pixels: a heading of pi/4 gives 14 on each axis, not a length of
    // 20.
    param_a = static_cast<int32_t>(dash_speed * std::cos(a));
    param_b = static_cast<int32_t>(dash_speed * std::sin(a));
  }
  ++state_timer;
  // A blocked axis simply stops; it is blocked again every frame.
  move(param_a, 0);
  move(0, param_b);
  // With last_frame 20 the timer reaches 21 in the dash's 21st frame, which still moves and then
  // ends the dash with the step cleared.
  if (state_timer <= last_frame) return false;
  param_a = 0;
  param_b = 0;
  state_timer = 0;
  return true;
}

bool siramu::volley_windup() {
  const int32_t t = ++state_timer;
  if (t < 30) {
    if (t % 5 == 0) play_cast();
    // Cell 3 + t / 5 runs through casting cells 3 to 8 over t 1 to 29, with the cast at t 5, 10,
    // 15, 20 and 25. At t 40 no branch sets the image, so the last floating cell stays.
    image = sheet_cell(sheet, first_casting_cell + t / 5);
  } else if (t < volley_frame) {
    image = sheet_cell(sheet, (t / 3) % 2);
  }
  return t == volley_frame;
}

void siramu::end_volley() {
  state_timer = 0;
  // rest set the count to 0, so volleys at counts 0 to 3 lead to another dash, and by the fifth
  // volley the count is 4.
  if (anim_counter > 3) {  // the fifth volley of the bout
    state = lying_state;
  } else {
    ++anim_counter;
    state = 1;
  }
}

void siramu::lie() {
  // The lying box is set every frame. On the opening frame the 50 px move left happens with the
  // wide box, and the timer then jumps to 1 so the move is made once.
  width = lying_width;
  height = lying_height;
  if (state_timer == 0) {
    move(-50, 0);
    state_timer = 1;
  }
  if (state_timer < on_floor) {
    // While falling the timer stays at 1. The first blocked fall step jumps it to 100, so the
    // lying time counts only from the landing.
    if (move(0, fall_speed) == 1) state_timer = on_floor;
    return;
  }
  hover(state_timer, 8);
  if (++state_timer > last_lying_frame) {
    state_timer = 0;
    state = 0;
    width = standing_width;
    height = standing_height;
    // With the box back at 100 px tall, the 50 px rise returns the bottom edge to where the lying
    // box's was, if the move is not blocked.
    move(0, -50);
  }
}

void siramu::die() { run_dying(dying); }

void siramu::hover(int32_t counter, int32_t frames_per_cell) {
  // With 4 frames per cell the cycle repeats every 16 counts: count 9 gives step 2, which is cell
  // 2.
  const auto step = static_cast<size_t>((counter / frames_per_cell) % 4);
  image = sheet_cell(sheet, hover_cells[step]);
}

void siramu::play_cast() { play_sound(sound("Sound\\e_siramu1.wav"), 1, 1); }

void siramu::draw() {
  Czanzou::draw(110);
  // Lying is drawn as the image turned a quarter turn about the box's centre, fully opaque.
  if (state == lying_state) {
    draw_world_image_rotated_alpha(centre_x(*this), centre_y(*this), 1.0, angles::half_pi, image,
                                   255);
  } else {
    draw_body();
  }
  draw_shots();
}
