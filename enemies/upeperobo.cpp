/*
 * A large boss on a fixed cycle: state 0 shows cell 0, state 1 rests 60 frames flickering, state 2
 * runs a 700-frame script keyed on the timer, and state 10 plays the alternating dying sequence.
 * The script fires balls from its front edge and two cannonball sweeps, each from a bearing that
 * sight saves in param_a and param_b. It also scatters rolling balls, fans cannonballs, then runs
 * and turns about before resting again.
 */
#include "enemies/upeperobo.h"

#include <cmath>


namespace {

using angles::pi;

constexpr enemy_constants constants{.hp = 800, .width = 225, .height = 300, .power = 60,
                                    .shots = 200, .flags = enemy_flag::contact};
constexpr image_group sheet = images("Image\\upeperobo.png");
constexpr dying_sequence dying{.sheet = sheet, .frames = dying_frames::alternating, .cell = 0};

constexpr int32_t hopping_ball_kind = 53;  // 30x30, thrown the way it faces
constexpr int32_t rolling_ball_kind = 58;  // 30x30, rolled the way it faces
constexpr int32_t cannonball_kind = 65;    // 34x34

constexpr int32_t rest_frames = 60;
constexpr int32_t script_frames = 700;
constexpr int32_t scattered_balls = 10;
constexpr int32_t fan_size = 8;

}  // namespace

upeperobo::upeperobo() {
  build(constants, {{elements::slash, ENEMY::immune}, {elements::pierce, ENEMY::immune}});
}

void upeperobo::think(deer& player) {
  start_dying_when_beaten();
  switch (state) {
    case 0: image = sheet_cell(sheet, 0); break;
    case 1: rest(); break;
    case 2: script(player); break;
    case 10: run_dying(dying); break;
    default: break;
  }
}

int32_t upeperobo::ahead() const { return 2 * facing - 1; }

// Facing 1 gives x; facing 0 gives x + 195, so a 30 px box sits flush with the right edge.
int32_t upeperobo::front_x() const { return x + (1 - facing) * (width - 30); }

// Facing 1 gives x + 150, and facing 0 gives x + 150 + 225 - 330 = x + 45.
int32_t upeperobo::sweep_x() const { return x + 150 + (1 - facing) * (width - 330); }

int32_t upeperobo::sweep_y() const { return y + 130; }

void upeperobo::rest() {
  image = sheet_cell(sheet, (state_timer / 5) % 2);
  // The timer stops at 60, so the switch below fires once and resets it.
  if (state_timer < rest_frames) ++state_timer;
  if (state_timer == rest_frames) {
    state = 2;
    state_timer = 0;
  }
}

void upeperobo::sight(const UNIT& player) {
  param_a = player.x - sweep_x();
  param_b = player.y - sweep_y();
}

// Clockwise facing right, counter-clockwise facing left, pi/5 every 8 frames.
void upeperobo::sweep_shot(int32_t steps) {
  // Worked: steps 0, 8, ..., 80 give eleven cannonballs whose offsets reach 80 * pi / 40 = 2pi,
  // one full turn. ahead sets the direction of turning.
  fire_shot(power, sweep_x(), sweep_y(),
            std::atan2(static_cast<double>(param_b), static_cast<double>(param_a)) +
                steps * ahead() * pi / 40,
            cannonball_kind);
}

void upeperobo::scatter(int32_t dy) {
  for (int32_t i = 0; i < scattered_balls; ++i) {
    const int32_t r1 = random_up_to(100);
    const int32_t r2 = random_up_to(100);
    fire_shot(power, centre_x(*this) - 65 + r2, centre_y(*this) + dy + r1, facing,
              rolling_ball_kind);
  }
}

void upeperobo::script(const UNIT& player) {
  const int32_t t = state_timer;
  const int32_t xf = front_x();
  // Only the listed timer values act in the switch; the sweeps, flicker and run below use ranges
  // of the timer.
  switch (t) {
    case 10:  // a diamond of hopping balls
      fire_shot(power, xf, y, facing, hopping_ball_kind);
      fire_shot(power, xf, y + 60, facing, hopping_ball_kind);
      fire_shot(power, xf - 30, y + 30, facing, hopping_ball_kind);
      fire_shot(power, xf + 30, y + 30, facing, hopping_ball_kind);
      break;
    case 40:  // a column of rolling balls
      // The four balls have their tops at y + 150, 200, 250 and 300.
      for (int32_t i = 0; i < 4; ++i) fire_shot(power, xf, y + 150 + 50 * i, facing, rolling_ball_kind);
      break;
    case 120:
    case 400:
      // The bearing is fixed at timers 120 and 400, and each following sweep uses it unchanged,
      // however the player moves.
      sight(player);
      break;
    // The three scatters climb the body, at dy 35, -65 and -165 from its centre.
    case 250: scatter(35); break;
    case 300: scatter(-65); break;
    case 350: scatter(-165); break;
    case 520:  // a fan forward and down
      for (int32_t i = 0; i < fan_size; ++i) {
        // Worked: facing 1 gives i * pi / 20, from 0 to 7pi/20; facing 0 gives pi - i * pi / 20,
        // its mirror image.
        fire_shot(power, sweep_x(), sweep_y(), (i * ahead() - 20 * facing + 20) * pi / 20,
                  cannonball_kind);
      }
      break;
    // The turn comes after the run, so the next script starts facing the other way.
    case 630: facing = 1 - facing; break;
    default: break;
  }
  if (t >= 120 && t <= 200 && (t - 120) % 8 == 0) sweep_shot(t - 120);
  if (t >= 400 && t <= 480 && (t - 400) % 8 == 0) sweep_shot(t - 400);
  if (t >= 550 && t <= 627) image = sheet_cell(sheet, (t / 2) % 2);
  // An accelerating run the way it faces, up to 15 px a frame.
  if (t >= 580 && t <= 627) move((t - 580) * ahead() / 3, 0);
  // The timer stops at 700, so the switch back to resting happens once, on the frame the timer
  // reaches 700.
  if (state_timer < script_frames) ++state_timer;
  if (state_timer == script_frames) {
    state = 1;
    state_timer = 0;
  }
}
