/*
 * The earth spirit's states: in state 0 it drifts 2 px a frame sideways, turning at walls, and
 * sinks 1 px a frame for 80 frames. It then loops between state 2, a dash along a direction fixed
 * on its first frame, and state 3, a 120-frame stop that fires two spreads. Its image turns only
 * while it dashes, and state 10 runs the dying sequence.
 */
#include "enemies/earth1.h"

#include <array>
#include <cmath>

#include "enemies/flyer_common.h"

namespace {

constexpr enemy_constants constants{.hp = 140, .width = 100, .height = 100, .power = 30,
                                    .shots = 50, .element = elements::earth,
                                    .flags = enemy_flag::flying | enemy_flag::contact};
constexpr image_group sheet = images("Image\\earth01.png");
constexpr dying_sequence dying{
    .sheet = sheet, .frames = dying_frames::alternating, .cell = 0, .blink_from = 28, .end = 28};
constexpr int32_t entry_frames = 80;
constexpr int32_t dash_wait = 20;  // the dash starts after this timer
constexpr int32_t dash_end = 80;
constexpr int32_t dash_speed = 8;
constexpr int32_t fire_end = 120;
constexpr int32_t earth_bullet = 3;
// One shot straight at the player and one about π/8 to either side.
constexpr std::array<double, 3> spread{0.0, 0.3926990816875, -0.3926990816875};

}  // namespace

earth1::earth1() {
  build(constants, {{elements::wind, ENEMY::weak}, {elements::earth, ENEMY::resists}});
}

void earth1::think(deer& player) {
  start_dying_when_beaten();
  switch (state) {
    case 0:  // drifts in sideways, sinking a pixel a frame
      if (move(facing * 4 - 2, 0) == 1) facing = 1 - facing;
      move(0, 1);
      if (++state_timer > entry_frames - 1) {
        state_timer = 0;
        state = 2;
      }
      image = sheet_cell(sheet, state_timer < 10 ? 0 : 1);
      break;
    case 2:  // dash
      if (state_timer == 0) {
        // The draw is whole-number divided by 200, so it never turns the
        // aim: every dash leans 0.2 rad counter-clockwise of the player.
        const double angle =
            std::atan2(static_cast<double>(player.y - y), static_cast<double>(player.x - x)) +
            random_up_to(40) / 200 - 0.2;
        // Truncated per axis: a 45° dash moves 5 and 5 px a frame, not 5.66.
        param_a = static_cast<int32_t>(std::cos(angle) * dash_speed);
        param_b = static_cast<int32_t>(std::sin(angle) * dash_speed);
      }
      if (state_timer >= dash_end) {
        state = 3;
        state_timer = 0;
        break;
      }
      // Frames 0–20 hold still with the aim fixed; it moves on frames 21–79, 59 frames in all.
      if (state_timer > dash_wait) {
        if (++anim_counter > 100) anim_counter = 0;
        move(param_a, 0);
        move(0, param_b);
      }
      ++state_timer;
      break;
    case 3:  // two spreads of three
      if (state_timer >= fire_end) {
        state = 2;
        state_timer = 0;
        break;
      }
      ++state_timer;
      // Spreads fire on frames 30 and 60, then it waits until 120.
      if (state_timer == 30 || state_timer == 60) {
        fire_fan(*this, {.power = power, .size = 30, .kind = earth_bullet}, aim_at(player), spread);
      }
      break;
    case 10:
      run_dying(dying);
      break;
    default:
      break;
  }
}

void earth1::draw() {
  Czanzou::draw(110);
  // anim_counter advances only in the dash, making a full turn every 100 counts.
  if (blink % 4 < 2) draw_turned(*this, image, anim_counter * angles::pi / 50);
  draw_shots();
}
