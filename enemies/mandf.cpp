/*
 * The parents' fight as a frame-driven state machine that think dispatches. State 1 walks or
 * jumps, then choose picks an attack (2, 4 to 7) or, below half hit points, the last phase (11),
 * which loops on its own. Each attack counts frames from 1 in state_timer and leaves through
 * end_state, mostly for state 0. param_a and param_b carry per-state data: the walk flag, the
 * recorded player place, repeat counts and the orb's shot index. carry_dx and carry_dy hold the
 * mother's figure during the leaps for draw. Touch damage is switched off each frame and back on
 * only by the charges.
 */
#include "enemies/mandf.h"

#include <cmath>

#include "core/draw.h"
#include "enemies/double_and_finale_common.h"

namespace {

using namespace finale_bosses;
using angles::pi;
using angles::two_pi;

constexpr enemy_constants constants{.hp = 4000, .width = 100, .height = 150, .power = 30,
                                    .shots = 400, .element = elements::slash,
                                    .flags = enemy_flag::contact};
// The pair: standing, two in-between poses, casting, set to strike.
constexpr image_group pair_cells = images("Image\\mandf.png");
constexpr int32_t standing = 0;
constexpr int32_t stepping = 1;
constexpr int32_t casting = 2;
constexpr int32_t crouching = 3;
constexpr int32_t striking = 4;
constexpr image_group father_cells = images("Image\\father.png");
constexpr int32_t last_phase_pose = 0;
constexpr int32_t circle_cell = 5;
constexpr image_group mother_cells = images("Image\\mother.png");
constexpr int32_t mothers_figure = 3;

constexpr sound_ref gathering_sound = sound("Sound\\e_agra1.wav");
constexpr sound_ref leap_sound = sound("Sound\\e_agra2.wav");
constexpr sound_ref drop_sound = sound("Sound\\e_shot.wav");
constexpr sound_ref charge_sound = sound("Sound\\e_fathersoad.wav");
constexpr sound_ref fan_sound = sound("Sound\\ulvaq09.wav");

constexpr int32_t darting_star_kind = 18;
constexpr int32_t spark_kind = 44;
constexpr int32_t pillar_kind = 48;
constexpr int32_t pellet_kind = 80;
constexpr int32_t orb_kind = 118;
constexpr int32_t last_phase_cutin = 30;

constexpr int32_t retreat_speed = 9;
constexpr int32_t walk_speed = 5;
constexpr int32_t run_speed = 30;
constexpr int32_t jump_speed = 15;
constexpr int32_t leap_radius = 210;
constexpr int32_t orb_rise = 5;
constexpr int32_t orb_glide = 11;

// 28 frames casting, gone in the 29th.
constexpr dying_sequence dying{.sheet = pair_cells, .frames = dying_frames::fixed,
                               .cell = casting, .blink_from = 28, .end = 28};

// Every pose of the pair comes from one sheet, picked by the cell constants above.
kit_handle pair(int32_t cell) { return sheet_cell(pair_cells, cell); }

// Frames 1-58 of a gathering (the leaps and the last phase).
kit_handle gathering_pose(int32_t n) {
  // n = 12 passes the first two tests and shows crouching; every frame past 14 strikes.
  if (n <= 4) return pair(standing);
  if (n <= 9) return pair(stepping);
  if (n <= 14) return pair(crouching);
  return pair(striking);
}

// Frames 100-119 of the leaps: the gathering played back.
kit_handle returning_pose(int32_t n) {
  // 100 to 104 strike, 105 to 109 crouch, 110 to 114 step, 115 on stand.
  if (n <= 104) return pair(striking);
  if (n <= 109) return pair(crouching);
  if (n <= 114) return pair(stepping);
  return pair(standing);
}

}  // namespace

mandf::mandf() { build(constants); }

// Integer halving: 4000 gives 2000. choose uses strictly below, so at exactly half the attacks are
// the stronger ones while the last phase has not yet begun.
bool mandf::at_most_half() const { return hp <= max_hp / 2; }

// Each handler raises the timer before reading it, so a reset makes the next state's first frame
// read 1.
void mandf::end_state(int32_t next_state) {
  state = next_state;
  state_timer = 0;
}

void mandf::think(deer& player) {
  start_dying_when_beaten();
  // The body hurts on touch only in the frames a charge switches it on.
  has_contact_shot = 0;
  // Shot slot 0 follows has_contact_shot; the check keeps an empty shot list from being indexed.
  if (!shots.empty()) shots[0].active = 0;
  switch (state) {
    case 0: airborne(); break;
    case 1: walk_or_jump(player); break;
    case 2: mothers_leaps(player); break;
    case 4: charges(player); break;
    case 5: column_of_drops(player); break;
    case 6: rings_of_fans(); break;
    case 7: aimed_spreads(player); break;
    case 8: half_strength_charges(player); break;
    case 10: run_dying(dying); break;
    case 11: last_phase(player); break;
    default: break;
  }
}

void mandf::airborne() {
  step_backward(*this, retreat_speed);
  image = pair(standing);
}

void mandf::walk_or_jump(const UNIT& player) {
  // First frame only: param_a draws 0, a jump, or 1, a walk.
  if (state_timer == 0) {
    face_player(player);
    param_a = random_up_to(1);
    // Gravity holds the count in state 0 until it lands.
    if (param_a == 0) vspeed = jump_speed;
  }
  const int32_t n = ++state_timer;
  // Walking shows cell (n / 3) % 2: standing for n 1 and 2, stepping for 3 to 5, and so on.
  if (n <= 29 && param_a == 1) {
    image = pair((n / 3) % 2);
    // A wall ends the walk at once: the timer jumps to 30 and the body turns round.
    if (step_forward(*this, walk_speed) == 1) {
      state_timer = 30;
      facing = 1 - facing;
    }
  }
  // Reached on frame 30 of either branch, or at once after a wall.
  if (state_timer > 29) choose();
}

void mandf::choose() {
  const int32_t r = random_up_to(1100);
  // Strictly below half, the last phase begins; state 11 never calls choose again.
  if (hp < max_hp / 2) {
    show_move_cutin(last_phase_cutin);
    end_state(11);
    return;
  }
  // Over 1101 draws: 0 to 100 walk again, 101 to 500 leaps, 501 to 600 charges, 601 to 700 drops,
  // 701 to 900 fans, 901 to 1100 spreads.
  end_state(r <= 100 ? 1 : r <= 500 ? 2 : r <= 600 ? 4 : r <= 700 ? 5 : r <= 900 ? 6 : 7);
}

void mandf::contact_on() {
  has_contact_shot = 1;
  if (!shots.empty()) shots[0].active = 1;
}

void mandf::dash_step(int32_t speed, int32_t trail_counter) {
  step_forward(*this, speed);
  image = pair(crouching);
  contact_on();
  // Trail every third counter, five at most; callers pass counters that start below 0, which
  // delays the trail.
  record(3, trail_counter, 5, x, y, image, facing);
}

void mandf::drop(const UNIT& player) {
  play_effect(drop_sound);
  // Half again the body's power (30 gives 45), 10 px left of and 300 px above the player's corner.
  fire_shot(static_cast<int32_t>(power * 1.5), player.x - 10, player.y - 300, 1.0, pillar_kind);
}

void mandf::fire_fan(double centre, double aim_of_sides, double near_side, double far_side) {
  // Hand point: the centre column less 5, a quarter of the height less 5; a 100 by 150 body gives
  // x + 45, y + 32.
  const int32_t hand_x = x + width / 2 - 5;
  const int32_t hand_y = y + height / 4 - 5;
  for (const double angle : {centre, aim_of_sides + near_side, aim_of_sides + far_side,
                             aim_of_sides - near_side, aim_of_sides - far_side}) {
    // Each pellet carries a third of the power: 30 gives 10.
    fire_shot(power / 3, hand_x, hand_y, angle, pellet_kind);
  }
}

void mandf::mothers_leaps(const UNIT& player) {
  const int32_t n = ++state_timer;
  if (n == 1) play_effect(gathering_sound);
  move(0, 1);  // pressing on the floor
  if (n <= 58) image = gathering_pose(n);
  if (n == 59) {
    // Frame 59 freezes the player's place; the leaps circle it, not where the player moves after.
    param_a = player.x;
    param_b = player.y;
  }
  if (n >= 60 && n <= 99) {
    image = sheet_cell(father_cells, last_phase_pose);
    // On frames 60, 65 and so on up to 95 the figure moves; (n - 70) / 5 runs -2 to 5, so the
    // angles go from -pi/2 round to 5pi/4, eight points.
    if (n % 5 == 0) {
      // Eight points an eighth of a turn apart around the recorded place.
      const double a = ((n - 70) / 5) * pi / 4;
      play_effect(leap_sound);
      // Recorded place plus the player's size, less half the body, plus 210 px along the angle.
      carry_dx = static_cast<int32_t>(param_a + player.width - width / 2 + leap_radius * std::cos(a));
      carry_dy = static_cast<int32_t>(param_b + player.height - height / 2 + leap_radius * std::sin(a));
    }
    // Four frames after each move (64, 69, up to 99) the figure fires once from its centre toward
    // the recorded place.
    if (n % 5 == 4) {
      const double at_recorded = std::atan2(param_b + player.height / 2 - height / 2 - carry_dy,
                                            param_a + player.width / 2 - width / 2 - carry_dx);
      fire_shot(power, carry_dx - 10 + width / 2, carry_dy - 10 + height / 2, at_recorded,
                darting_star_kind);
    }
    // The mother's figure, not the body, is recorded every fifth counter, five at most.
    record(5, n - 60, 5, carry_dx, carry_dy, sheet_cell(mother_cells, mothers_figure), facing);
  }
  if (n >= 100) image = returning_pose(n);
  // Clearing the figure's place; the leaps end on frame 120 and walking starts again.
  if (n == 120) {
    carry_dx = 0;
    carry_dy = 0;
    end_state(1);
  }
}

void mandf::charges(const UNIT& player) {
  const int32_t n = ++state_timer;
  if (n == 1) {
    // At or below half, charges hand over to state 8 on their first frame.
    if (at_most_half()) {
      end_state(8);
      return;
    }
    face_player(player);
  }
  if (n <= 200) image = pair(striking);
  // A wall ends the run: the next frame is frame 101.
  if (n <= 100 && step_forward(*this, run_speed) == 1) state_timer = 100;
  // Frame 101 follows the run or a wall; frames 102 to 200 then hold the striking pose.
  if (n == 101) {
    play_effect(drop_sound);
    play_effect(charge_sound);
    facing = 1 - facing;
  }
  // Three 16 px dashes: 201 to 250, 252 to 300 and 302 to 350. Counters n - 261 and n - 321 start
  // at -9 and -19, so those trails start later.
  if (n >= 201 && n <= 250) dash_step(16, n - 201);
  // Each turn between dashes drops a pillar; only the first also jumps.
  if (n == 251 || n == 301) {
    drop(player);
    if (n == 251) vspeed = jump_speed;
    facing = 1 - facing;
    contact_on();
  }
  if (n >= 252 && n <= 300) dash_step(16, n - 261);
  if (n >= 302 && n <= 350) dash_step(16, n - 321);
  // Frames 351 to 430 stand idle, then back to state 0.
  if (n == 431) end_state(0);
}

void mandf::column_of_drops(const UNIT& player) {
  const int32_t n = ++state_timer;
  if (n <= 20) {
    image = pair(striking);
    // Two small hops, at frames 1 and 11, while striking.
    if (n == 1 || n == 11) vspeed = 5;
  } else {
    image = pair(casting);
  }
  if (n == 21) drop(player);
  if (n == 46) {
    // A reset to 10 makes the next frame 11, the second hop; each repeat raises param_b until it
    // reaches 3.
    if (param_b < 3) {
      state_timer = 10;  // again from the second hop
      ++param_b;
    } else {
      param_b = 0;
      end_state(0);
    }
  }
}

void mandf::rings_of_fans() {
  const int32_t n = ++state_timer;
  image = pair(n <= 40 ? striking : casting);
  if (n == 21) {
    // Two separate draws: a jump three times in four.
    const int32_t first = random_up_to(1);
    const int32_t second = random_up_to(1);
    if (first == 0 || second == 0) vspeed = 20;
  }
  // Ten fans, i = from, from + 10, below 100. The sides turn i hundredths of a full turn; the
  // centre turns with facing: 2*pi*i/100 for facing 1, pi - 2*pi*i/100 for facing 0.
  const auto ring = [this](int32_t from, double near_side, double far_side) {
    for (int32_t i = from; i < 100; i += 10) {
      play_effect(fan_sound);
      fire_fan(((4 * facing - 2) * pi * i) / 100 + (1 - facing) * pi, i * two_pi / 100,
               near_side, far_side);
    }
  };
  if (n == 41) ring(0, pi / 60, pi / 30);
  // At or below half, a second ring at frame 71 with tighter sides fills the gaps: i = 5, 15, up
  // to 95.
  if (n == 71 && at_most_half()) ring(5, pi / 80, pi / 40);
  // Ends at frame 81, or at 101 when the second ring was fired.
  if ((n == 81 && !at_most_half()) || n == 101) end_state(0);
}

void mandf::aimed_spreads(const UNIT& player) {
  const int32_t n = ++state_timer;
  image = pair(n <= 40 ? striking : casting);
  // random_up_to(1) gives 0 or 1, so a jump half the time.
  if (n == 21 && random_up_to(1) == 0) vspeed = 20;
  const int32_t hand_x = x + width / 2 - 5;
  const int32_t hand_y = y + height / 4 - 5;
  // (n - 1) % 3 == 0 holds for n = 43, 46, up to 64: eight fans, the centre straight at the player
  // and sides at pi/40 and pi/20 each way.
  if (n >= 41 && n <= 65 && (n - 1) % 3 == 0) {
    const double aim = aim_from(hand_x, hand_y, player);
    play_effect(fan_sound);
    fire_fan(aim, aim, pi / 40, pi / 20);
  }
  // At or below half, frame 66 adds eleven pellets evenly round a full turn, the first at the aim.
  if (n == 66 && at_most_half()) {
    const double aim = aim_from(hand_x, hand_y, player);
    for (int32_t i = 0; i < 11; ++i) {
      fire_shot(power / 3, hand_x, hand_y, aim + i * two_pi / 11, pellet_kind);
    }
  }
  // param_b counts repeats up to 3, each replaying frames 22 to 81.
  if (n == 81) {
    if (param_b < 3) {
      state_timer = 21;  // the spreads again, without the jump
      ++param_b;
    } else {
      param_b = 0;
      end_state(0);
    }
  }
}

void mandf::half_strength_charges(const UNIT& player) {
  const int32_t n = ++state_timer;
  if (n == 1) face_player(player);
  if (n <= 100) {
    image = pair(striking);
    // A trail of the casting cell every third run frame.
    record(3, n - 1, 5, x, y, pair(casting), facing);
    // A wall ends the run: the next frame is frame 101.
    if (step_forward(*this, run_speed) == 1) state_timer = 100;
  }
  if (n == 101) {
    play_effect(charge_sound);
    facing = 1 - facing;
  }
  // Three 20 px dashes with no pillars: 181 to 220, 222 to 260, 262 to 300. Counters start below 0
  // (frame 181 gives -20), so each trail waits.
  if (n >= 181 && n <= 220) dash_step(20, n - 201);
  if (n == 221 || n == 261) {
    if (n == 221) vspeed = jump_speed;
    facing = 1 - facing;
    contact_on();
  }
  if (n >= 222 && n <= 260) dash_step(20, n - 261);
  if (n >= 262 && n <= 300) dash_step(20, n - 321);
  // Frames 301 to 380 stand idle before state 0.
  if (n == 381) end_state(0);
}

void mandf::last_phase(const UNIT& player) {
  const int32_t n = ++state_timer;
  if (n == 1) {
    // param_b now counts passes of the loop below.
    param_b = 0;
    play_effect(gathering_sound);
  }
  move(0, 1);
  if (n <= 58) image = gathering_pose(n);
  if (n >= 70) image = sheet_cell(father_cells, last_phase_pose);
  if (n >= 20 && n <= 58) {
    facing = 0;
    move_optional_platforms(-20, 0, false);  // to the left wall
  }
  if (n == 59) {
    facing = 1;
    // The index fire_shot returns stays in param_a; orb_step looks the orb up by it and orb_kind
    // each frame.
    param_a = fire_shot(power, x, y, 0.0, orb_kind);
  }
  orb_step(player, n);
  // The box three times, the sweep with sparks three times, the sweep with
  // drops three times, and the box again.
  const auto after_three = [this](int32_t then, int32_t again) {
    // From 0 the jump back is taken at 0 and 1, and the third pass moves on, so each section runs
    // three times.
    if (param_b > 1) {
      param_b = 0;
      state_timer = then;
    } else {
      ++param_b;
      state_timer = again;
    }
  };
  // Frame 400 goes back to 109 (next 110) or on to 499 (next 500).
  if (n == 400) after_three(499, 109);
  // The spark sweep, 500 to 600, then on to 700.
  if (n == 600) after_three(699, 499);
  // The drop sweep, 700 to 800, then back to 110.
  if (n == 800) after_three(109, 699);
}

void mandf::orb_step(const UNIT& player, int32_t n) {
  // Before the orb lookup, so pillars fall at 700, 725, 750 and 775 even with no orb.
  if (n >= 700 && n <= 799 && n % 25 == 0) drop(player);
  shot* orb = kept_shot(*this, param_a, orb_kind);
  // Without the orb, no bursts or sparks follow.
  if (orb == nullptr) return;
  int32_t dx = 0;
  int32_t dy = 0;
  bool burst = false;
  // Frames 60 to 69 add 5 to y (50 px), 70 to 109 take 200 off, 110 to 149 burst, 150 to 189 add
  // 200, 190 to 239 add 550 to x, 240 to 279 take 200 off y, 280 to 319 burst, 320 to 369 take 550
  // off x.
  if (n >= 60 && n <= 69) {
    dy = orb_rise;
  } else if (n >= 70 && n <= 109) {
    dy = -orb_rise;
  } else if (n >= 110 && n <= 149) {
    // Multiples of 7: 112, 119, up to 147, six bursts of eight stars.
    burst = n % 7 == 0;
  } else if (n >= 150 && n <= 189) {
    dy = orb_rise;
  } else if (n >= 190 && n <= 239) {
    dx = orb_glide;
  } else if (n >= 240 && n <= 279) {
    dy = -orb_rise;
  } else if (n >= 280 && n <= 319) {
    burst = n % 7 == 0;
  } else if (n >= 320 && n <= 369) {
    dx = -orb_glide;
  } else if ((n >= 500 && n <= 599) || (n >= 700 && n <= 799)) {
    // 550 px one way for the first 50 of each hundred frames, then back.
    dx = n % 100 < 50 ? orb_glide : -orb_glide;
  }
  if (dx != 0 || dy != 0) orb->place_at(orb->x + dx, orb->y + dy);
  const int32_t orb_x = static_cast<int32_t>(orb->x) + 50;
  const int32_t orb_y = static_cast<int32_t>(orb->y) + 50;
  if (burst) {
    const double aim = aim_from(orb_x, orb_y, player);
    play_effect(leap_sound);
    for (int32_t i = 0; i < 8; ++i) {
      fire_shot(power, orb_x - 10, orb_y - 10, aim + i * pi / 4, darting_star_kind);
    }
  }
  // Frames 500, 520, up to 580: six sparks a sixth of a turn apart, the first at the player.
  if (n >= 500 && n <= 599 && n % 20 == 0) {
    const double aim = aim_from(orb_x, orb_y, player);
    play_effect(leap_sound);
    for (int32_t i = 0; i < 6; ++i) {
      fire_shot(power, orb_x - 15, orb_y - 15, aim + i * pi / 3, spark_kind);
    }
  }
}

void mandf::draw() {
  Czanzou::draw(110);
  // The body is hidden when blink % 4 is 2 or 3, which flickers it.
  if (blink % 4 < 2) {
    draw_body();
    // The figure at alpha 200 on leap frames 60 to 99, at the place think set.
    if (state == 2 && state_timer >= 60 && state_timer <= 99) {
      draw_world_image_alpha(carry_dx, carry_dy, 1, sheet_cell(mother_cells, mothers_figure), 200);
    }
  }
  const int32_t t = state_timer;
  // Whole-number scales: the gathering ones stay 0, so the circle shows
  // only while a charge's touch is on.
  int32_t scale = 0;
  if (!shots.empty() && shots[0].active != 0) {
    scale = 1;
  } else if (state == 2 && t >= 101 && t <= 129) {
    scale = (t - 100) / 30;
  } else if (state == 4 && t >= 101 && t <= 199) {
    scale = (t - 100) / 100;
  } else if (state == 8 && t >= 101 && t <= 179) {
    scale = (t - 100) / 80;
  }
  if (scale > 0) {
    // Turns pi/30 a timer frame, a full turn every 60.
    draw_world_image_rotated_mirror_alpha(centre_x(*this), centre_y(*this), scale, t * pi / 30,
                                          sheet_cell(father_cells, circle_cell), 190, 0);
  }
  draw_shots();
}
