/*
 * Runs the father's fight as a state machine on state and state_timer. think turns the blade off
 * and calls one routine per state. Each routine counts its own timer and either calls end_attack
 * to fall back to state 0 or calls choose_attack. Most attacks open with approach_dash and cut
 * with cutting_dash and turn. Every shot goes through fire_pellet. draw reads the same state and
 * timer through disc_scale.
 */
#include "enemies/father.h"

#include <algorithm>

#include "core/draw.h"
#include "enemies/late_bosses_common.h"

namespace {

using namespace late_bosses;
using angles::pi;
using angles::two_pi;

// With power 60, fire_pellet's power / 3 gives each pellet 20; shots[0] is the slot that blade_on
// and blade_off switch.
constexpr enemy_constants constants{.hp = 1000, .width = 100, .height = 100, .power = 60,
                                    .shots = 400, .element = elements::slash,
                                    .flags = enemy_flag::contact};
constexpr image_group sheet = images("Image\\father.png");
constexpr int32_t standing = 0;  // and falling; 0-1 walking
constexpr int32_t dashing = 2;   // and casting
constexpr int32_t cutting = 3;
constexpr int32_t winding_up = 4;
constexpr int32_t disc = 5;
constexpr dying_sequence dying = dying_in_28(sheet, dying_frames::fixed, dashing);

constexpr sound_ref turn_sound = sound("Sound\\e_fathersoad.wav");
constexpr sound_ref cast_sound = sound("Sound\\ulvaq09.wav");

constexpr int32_t pellet_kind = 80;
constexpr int32_t ring_size = 11;
constexpr int32_t spiral_rounds = 10;

constexpr int32_t backing_speed = 9;
constexpr int32_t walk_speed = 5;
constexpr int32_t approach_speed = 30;
constexpr int32_t approach_frames = 100;  // the dash runs below this count
constexpr int32_t approach_jump = 15;
constexpr int32_t leap_speed = 20;
constexpr int32_t hover = 1;
constexpr int32_t cut_jump = 15;
constexpr int32_t dive_across = 20;
constexpr int32_t dive_down = 23;
constexpr int32_t disc_opacity = 190;

kit_handle cell(int32_t n) { return sheet_cell(sheet, n); }

// The three-cut attacks: a wind-up until the first cut, a turn before each
// of the others, a still end. The trails count from 200, 260 and 320.
struct cut_series {
  int32_t first = 0;
  int32_t second = 0;  // the count of the turn before the second cut
  int32_t third = 0;
  int32_t still_from = 0;
  int32_t end = 0;
  int32_t speed = 0;
};
// Steady cuts run from 200 to 249 with turns at 250 and 300 and the last cut to 349, then stand
// still until the timer reaches 431; quick cuts follow the same pattern from 180, with 40-frame
// cuts at 20 px.
constexpr cut_series steady_cuts{200, 250, 300, 350, 431, 16};
constexpr cut_series quick_cuts{180, 220, 260, 300, 381, 20};
constexpr int32_t first_trail = 200;
constexpr int32_t second_trail = 260;
constexpr int32_t third_trail = 320;

}  // namespace

father::father() { build(constants); }

void father::think(deer& player) {
  start_dying_when_beaten();
  // Every frame starts with the blade off, so the body hurts on touch only in frames whose routine
  // calls blade_on again.
  blade_off();
  switch (state) {
    case 0: land(); break;
    case 1: approach(player); break;
    case 2: dash_and_cut(player); break;
    case 3: leap_and_dive(player); break;
    case 4:
      // Only in the attack's first frame. The state becomes 8 before the call, so the quick series
      // already runs in this frame and later frames go through case 8.
      if (state_timer == 0 && at_most_half()) state = 8;
      three_cuts(state == 8, false, player);
      break;
    case 5:
      if (state_timer == 0 && at_most_half()) state = 9;
      three_cuts(state == 9, true, player);
      break;
    case 6: spiral_volleys(); break;
    case 7: aimed_fans(player); break;
    case 8: three_cuts(true, false, player); break;
    case 9: three_cuts(true, true, player); break;
    case 10: run_dying(dying); break;
    default: break;
  }
}

bool father::at_most_half() const { return hp <= max_hp / 2; }

void father::blade_on() {
  has_contact_shot = 1;
  shots[0].active = 1;
}

void father::blade_off() {
  has_contact_shot = 0;
  shots[0].active = 0;
}

void father::end_attack() {
  state = 0;
  state_timer = 0;
}

// Facing 1 gives a step of -9 and facing 0 a step of +9, the opposite sign to the forward steps
// elsewhere (2 * speed * facing - speed).
void father::land() {
  // Backing away from where he faces until he is down.
  move(backing_speed - 2 * backing_speed * facing, 0);
  image = cell(standing);
}

void father::approach(const UNIT& player) {
  if (state_timer == 0) {
    face_strictly(*this, player);
    // Gives 0 or 1: 0 is a jump of 15 in place, 1 a walk at 5 px a frame that alternates the two
    // walking cells every 3 frames.
    param_a = random_up_to(1);
    if (param_a == 0) vspeed = approach_jump;
  }
  const int32_t t = ++state_timer;
  // A blocked walk turns him and sets the timer to 30, so the next frame's increment to 31 picks
  // an attack at once.
  if (t > 29) {
    choose_attack();
  } else if (param_a == 1) {
    image = cell(standing + (t / 3) % 2);
    if (move(2 * walk_speed * facing - walk_speed, 0) == 1) {
      state_timer = 30;
      facing = 1 - facing;
    }
  }
}

void father::choose_attack() {
  // r falls into bands: up to 100 repeats the approach, up to 300 is state 2, 500 state 3, 600 and
  // 700 the two three-cut series, 900 the spirals, and above that the fans. For example, r = 650
  // gives state 5.
  const int32_t r = random_up_to(1100);
  state = r <= 100 ? 1 : r <= 300 ? 2 : r <= 500 ? 3 : r <= 600 ? 4 : r <= 700 ? 5 : r <= 900 ? 6 : 7;
  state_timer = 0;
}

void father::approach_dash(const UNIT& player) {
  if (state_timer == 0) face_strictly(*this, player);
  if (state_timer < approach_frames) {
    image = cell(dashing);
    record(3, state_timer, 5, x, y, image, facing);
    // Stopped by a wall, he turns in the next frame.
    if (move(2 * approach_speed * facing - approach_speed, 0) == 1) {
      state_timer = approach_frames - 1;
    }
  } else if (state_timer == approach_frames) {
    play_effect(turn_sound);
    facing = 1 - facing;
  }
}

void father::cutting_dash(int32_t trail_counter, int32_t speed) {
  trail_pose(*this, trail_counter);
  image = cell(cutting);
  blade_on();
  move(2 * speed * facing - speed, 0);
}

void father::turn() {
  facing = 1 - facing;
  blade_on();
}

void father::dash_and_cut(const UNIT& player) {
  approach_dash(player);
  const int32_t t = state_timer;
  // Up to 129 the wind-up cell replaces approach_dash's dashing cell. The cut runs from 130 to 189
  // at 14 px, at 190 comes a ring from half hit points on, and the attack ends when the timer
  // reaches 191.
  if (t <= 129) {
    image = cell(winding_up);
  } else if (t <= 189) {
    cutting_dash(t - 130, 14);
  } else if (t == 190 && at_most_half()) {
    ring(player);
  }
  if (++state_timer >= 191) end_attack();
}

void father::leap_and_dive(const UNIT& player) {
  // The leap comes at 20. From 40 to 59 he hovers facing the player, from 61 to 79 he winds up,
  // and from 80 to 109 he dives 20 px across and 23 down with the blade on. A ring follows at 110,
  // and the attack ends at 131.
  const int32_t t = state_timer;
  if (t == 0) face_strictly(*this, player);
  if (t <= 19) image = cell(dashing);
  if (t == 20) vspeed = leap_speed;
  if (t >= 40 && t <= 59) {
    vspeed = hover;
    face_strictly(*this, player);
  }
  if (t == 60) play_effect(turn_sound);
  if (t >= 61 && t <= 79) {
    image = cell(winding_up);
    vspeed = hover;
  }
  if (t >= 80 && t <= 109) {
    trail_pose(*this, t - 130);
    blade_on();
    image = cell(winding_up);
    vspeed = hover;
    move(2 * dive_across * facing - dive_across, 0);
    move(0, dive_down);
  }
  if (t == 110 && at_most_half()) ring(player);
  if (++state_timer >= 131) end_attack();
}

void father::three_cuts(bool quick, bool from_the_air, const UNIT& player) {
  const cut_series& cuts = quick ? quick_cuts : steady_cuts;
  approach_dash(player);
  const int32_t t = state_timer;
  // The aerial variant leaps at the turn frame 100. Until the first cut it never lets vspeed drop
  // below 1, so he rises and then holds his height.
  if (from_the_air) {
    if (t == approach_frames) vspeed = leap_speed;
    if (t < cuts.first) vspeed = std::max(vspeed, hover);
  }
  if (t < cuts.first) {
    image = cell(winding_up);
  } else if (t < cuts.second) {
    cutting_dash(t - first_trail, cuts.speed);
  } else if (t == cuts.second) {
    if (!from_the_air) vspeed = cut_jump;
    turn();
  } else if (t < cuts.third) {
    cutting_dash(t - second_trail, cuts.speed);
  } else if (t == cuts.third) {
    if (from_the_air) vspeed = cut_jump;
    turn();
  } else if (t < cuts.still_from) {
    cutting_dash(t - third_trail, cuts.speed);
  }
  if (++state_timer >= cuts.end) end_attack();
}

void father::spiral_volleys() {
  const int32_t t = state_timer;
  image = cell(t < 60 ? winding_up : dashing);
  if (t == 20) {
    // Two draws, either of which makes him jump.
    if (random_up_to(1) == 0) vspeed = leap_speed;
    if (random_up_to(1) == 0) vspeed = leap_speed;
  }
  if (t == 40) spiral(0, pi / 60, pi / 30);
  if (t == 70 && at_most_half()) spiral(5, pi / 80, pi / 40);
  const int32_t n = ++state_timer;
  // Above half hit points the attack ends when the timer reaches 81; at half or below it ends at
  // 101, after the second spiral.
  if ((n > 80 && !at_most_half()) || n > 100) end_attack();
}

void father::spiral(int32_t first_offset, double near_side, double far_side) {
  // All ten rounds leave in this one call, each a tenth of a turn past the last: fifty pellets in
  // one frame.
  for (int32_t round = 0; round < spiral_rounds; ++round) {
    const int32_t o = first_offset + 10 * round;
    play_effect(cast_sound);
    // Only this pellet mirrors with facing: offset 0 fires at 0 when facing is 1 and at pi when
    // facing is 0, while the four side pellets stay at g plus or minus the spreads.
    fire_pellet((4 * facing - 2) * pi * o / 100 + (1 - facing) * pi);
    const double g = o * two_pi / 100;
    fire_pellet(g + near_side);
    fire_pellet(g - near_side);
    fire_pellet(g + far_side);
    fire_pellet(g - far_side);
  }
}

void father::aimed_fans(const UNIT& player) {
  const int32_t t = state_timer;
  image = cell(t < 40 ? winding_up : dashing);
  if (t == 20 && random_up_to(1) == 0) vspeed = leap_speed;
  // Frames 40, 43 and on to 64 give nine fans of five, each aimed again at the player.
  if (t >= 40 && t <= 64 && t % 3 == 0) {
    play_effect(cast_sound);
    const double aim = volley_aim(player);
    fire_pellet(aim);
    fire_pellet(aim + pi / 40);
    fire_pellet(aim - pi / 40);
    fire_pellet(aim + pi / 20);
    fire_pellet(aim - pi / 20);
  }
  if (t == 65 && at_most_half()) ring(player);
  if (++state_timer >= 81) end_attack();
}

void father::ring(const UNIT& player) {
  play_effect(cast_sound);
  const double aim = volley_aim(player);
  for (int32_t i = 0; i < ring_size; ++i) fire_pellet(aim + i * two_pi / ring_size);
}

// From his raised hand, a quarter of the way down the body.
void father::fire_pellet(double angle) {
  fire_shot(power / 3, centre_x(*this) - 5, y + height / 4 - 5, angle, pellet_kind);
}

double father::volley_aim(const UNIT& player) const {
  return aim_from(centre_x(*this), y + height / 4, player);
}

double father::disc_scale() const {
  if (shots[0].active == 1) return 1.0;
  const int32_t t = state_timer;
  // During wind-ups the disc grows. In state 2 timer 115 gives 0.5. State 3 reaches only 19/30
  // before the dive's blade makes it 1. States 4 and 5 grow over 100 frames and 8 and 9 over 80,
  // so the disc reaches full size just as the first cut turns the blade on.
  switch (state) {
    case 2:
      if (t > 100 && t < 130) return (t - 100) / 30.0;
      break;
    case 3:
      if (t > 60 && t < 80) return (t - 60) / 30.0;
      break;
    case 4:
    case 5:
      if (t > 100 && t < 200) return (t - 100) / 100.0;
      break;
    case 8:
    case 9:
      if (t > 100 && t < 180) return (t - 100) / 80.0;
      break;
    default:
      break;
  }
  return 0.0;
}

void father::draw() {
  ENEMY::draw();
  const double scale = disc_scale();
  if (scale > 0.0) {
    // The disc turns pi/30 per timer frame, one full turn every 60 frames.
    draw_world_image_rotated_mirror_alpha(centre_x(*this), centre_y(*this), scale,
                                          state_timer * pi / 30, cell(disc), disc_opacity, 0);
  }
  draw_shots();  // the stage's shot layer draws them again
}
