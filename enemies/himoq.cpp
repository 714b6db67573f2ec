/*
 * Runs a flying lunger through a repeating cycle: creep (state 0), a burst of shots (1), creep
 * through platforms (2), then a spinning lunge at the player (3), with state 10 for dying.
 * run_lunger holds the whole cycle and reads a lunger description, so a subclass can change the
 * creep, the burst and the lunge without copying it. param_b is shared across states: in the
 * creeps it picks the vertical step, during a lunge it holds the vertical speed, and it is reset
 * to the player's side when the lunge ends.
 */
#include "enemies/himoq.h"

#include <array>
#include <cmath>

#include "enemies/flyer_common.h"

namespace {

constexpr enemy_constants constants{
    .hp = 200, .width = 100, .height = 100, .power = 45, .shots = 200,
    .flags = enemy_flag::flying | enemy_flag::contact};
constexpr image_group sheet = images("Image\\himoq.png");
// The dying body keeps hurting.
constexpr dying_sequence dying{.sheet = sheet, .frames = dying_frames::fixed, .cell = 0,
                               .blink_from = 28, .end = 28, .contact_off = false};
// The creep runs while the timer goes 0 to 100, which is 101 frames, before the state changes.
constexpr int32_t creep_end = 99;  // ends when the timer exceeds these
constexpr int32_t burst_end = 15;
constexpr int32_t lunge_end = 70;
constexpr int32_t lunge_from = 30;
constexpr int32_t lunge_to = 69;
constexpr int32_t earth_bullet = 3;
// Four directions a quarter turn apart, handed to fire_fan with the aim.
constexpr std::array<double, 4> cross{0.0, angles::half_pi, angles::pi, angles::three_half_pi};

void burst_cross(ENEMY& self, double aim) {
  fire_fan(self, {.power = self.power, .size = 30, .kind = earth_bullet}, aim, cross);
}

// Returns 1 when the player's centre y is at or past this enemy's, and ties count as 1; the creep
// turns this into a y step of +1, and 0 into -1.
int32_t below_or_level(const UNIT& player, const UNIT& self) {
  return centre_y(player) >= centre_y(self) ? 1 : 0;
}

}  // namespace

himoq::himoq() {
  build(constants, {{elements::strike, ENEMY::resists}, {elements::fire, ENEMY::weak}});
}

void himoq::think(deer& player) {
  run_lunger(player, {.creeps = true, .burst = burst_cross, .lunge_speed = 10});
}

void himoq::run_lunger(deer& player, const lunger& how) {
  start_dying_when_beaten();
  switch (state) {
    case 0:  // creep
    case 2:  // creep through platforms
      if (how.creeps) {
        // Facing 1 moves +1 px a frame, and any other facing moves -1.
        const int32_t step = facing == 1 ? 1 : -1;
        if (state == 0) {
          move(step, 0);
        } else {
          move_optional_platforms(step, 0, false);
        }
        move_optional_platforms(0, param_b == 1 ? 1 : -1, false);
      }
      image = sheet_cell(sheet, (state_timer / 5) % 2);
      if (state_timer > creep_end) {
        state_timer = 0;
        // The first creep leads to the burst and the second creep to the lunge, so one state pair
        // serves both creeps.
        state = state == 0 ? 1 : 3;
      } else {
        ++state_timer;
      }
      break;
    case 1:  // burst
      image = sheet_cell(sheet, (state_timer / 2) % 2);
      if (state_timer == 0) {
        face_player(player);
        // Sets the vertical direction of the following creep here, before the lunge reuses param_b
        // as a speed.
        param_b = below_or_level(player, *this);
        how.burst(*this, aim_at(player));
      }
      if (++state_timer > burst_end) {
        state_timer = 0;
        state = 2;
      }
      break;
    case 3:  // lunge
      record(3, state_timer, 5, x, y, image, facing);
      image = sheet_cell(sheet, (state_timer / 2) % 2);
      if (state_timer == 0) {
        const double aim = aim_at(player);
        // The cast truncates toward zero: an aim of pi/4 at speed 10 gives 7 and 7, not 7.07.
        param_a = static_cast<int32_t>(std::cos(aim) * how.lunge_speed);
        param_b = static_cast<int32_t>(std::sin(aim) * how.lunge_speed);
      }
      // The body moves only on timer values 30 to 69, which is 40 frames; at speed 10 that is up
      // to 400 px.
      if (state_timer >= lunge_from && state_timer <= lunge_to) {
        if (how.lunge_through_walls) {
          x += param_a;
          y += param_b;
        } else {
          move_optional_platforms(param_a, param_b, false);
        }
      }
      if (++state_timer > lunge_end) {
        face_player(player);
        // param_b still holds the lunge's y speed, so it is turned back into a 1 or 0 direction
        // for the next creep.
        param_b = below_or_level(player, *this);
        state = 0;
        state_timer = 0;
      }
      break;
    case 10:
      run_dying(dying);
      break;
    default:
      break;
  }
}

void himoq::draw() {
  Czanzou::draw(110);
  // The body is hidden when blink % 4 is 2 or 3, but the shots are still drawn.
  if (blink % 4 < 2) {
    if (state == 3) {
      draw_turned(*this, image, state_timer * angles::two_pi / 3);  // a turn every 3 frames
    } else {
      draw_body();
    }
  }
  draw_shots();
}
