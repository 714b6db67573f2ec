// Mari's duelist: the moves of her meetings, their shots and finale pieces.
#include "enemies/mari_common.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/draw.h"
#include "core/globals.h"
#include "core/sound_catalogue.h"
#include "core/stage.h"

using namespace mari_cells;

namespace {

using angles::half_pi;
using angles::pi;
using angles::three_half_pi;
using angles::two_pi;

constexpr int32_t swing_kind = 30;
constexpr int32_t sticking_kind = 31;
constexpr int32_t spray_kind = 10;
constexpr int32_t jet_kind = 71;
constexpr int32_t wind_kind = 77;
constexpr int32_t hanging_kind = 83;
constexpr int32_t blade_kind = 37;
// Launching sets a hanging shot's age to this; launch(true) passes over any shot already at it or
// above.
constexpr int32_t launch_age = 90;

constexpr int32_t walk_frames_counted = 30;  // the walk ends once its count passes it
constexpr int32_t blade_frames = 20;
// How near run_at_mark must come to param_a before the timer jumps.
constexpr int32_t mark_reach = 50;

void play_call() { play_sound(sound("Sound\\e_mari.wav"), 1, 1); }
void play_spray() { play_sound(sound("Sound\\bmimi00.wav"), 1, 1); }
void play_kick() { play_sound(sound("Sound\\e_kick.wav"), 1, 1); }

}  // namespace

int32_t chosen_move(const choice_table& table, int32_t distance, int32_t draw) {
  // For example, a distance of 200 and a draw of 45 in duel_choices fall in row 1, past the bands
  // ending at 14, 29 and 39, onto state 8.
  const std::size_t row = distance >= 301 ? 0 : distance >= 151 ? 1 : distance >= 76 ? 2 : 3;
  for (const move_band& band : table[row]) {
    if (draw <= band.last) return band.state;
  }
  return mari_duelist::choice_state;  // a draw above 100: choose again
}

// ---- the terms ----

void mari_duelist::pose(const duelist_moves& moves, int32_t cell) {
  image = sheet_cell(moves.sheet, cell);
}

// (2 * facing − 1) is +1 for facing 1 and −1 for facing 0, so facing 1 steps towards larger x;
// backward uses the opposite sign.
int32_t mari_duelist::forward(int32_t speed) { return move((2 * facing - 1) * speed, 0); }

int32_t mari_duelist::backward(int32_t speed) { return move((1 - 2 * facing) * speed, 0); }

void mari_duelist::face_towards(const UNIT& player) {
  facing = centre_x(*this) < centre_x(player) ? 1 : 0;
}

void mari_duelist::face_mark(int32_t mark_x) { facing = x < mark_x ? 1 : 0; }

void mari_duelist::trail(int32_t counter) { record(3, counter, 5, x, y, image, facing); }

void mari_duelist::end_move() {
  state_timer = 0;
  state = choice_state;
}

int32_t mari_duelist::swing_cell(int32_t n, int32_t offset) {
  // The cell flips every 5 frames between 4 and 5, plus the offset: frames 31 to 35 give 4 and 36
  // to 40 give 5.
  return 4 + ((n - 1) / 5) % 2 + offset;
}

int32_t mari_duelist::keep_within_map(int32_t at_x) const {
  int32_t kept = at_x;
  if (current_stage != nullptr) kept = std::min(kept, current_stage->map.width - width);
  return std::max(kept, 0);
}

// ---- the moves ----

void mari_duelist::airborne(const duelist_moves& moves, const UNIT& player) {
  pose(moves, running);
  forward(4);
  // Three shots a jump, down and towards the player's side.
  if (vspeed == 1 || vspeed == 5 || vspeed == -5) {
    fire_shot(power / 2, centre_x(*this), centre_y(*this), x < player.x ? pi / 4 : 3 * pi / 4,
              sticking_kind);
  }
}

void mari_duelist::walk(const duelist_moves& moves) {
  const int32_t a = anim_counter;
  // The animation counter, not the state timer, paces the walk: 0–7 standing, 8–15 walking, 16–23
  // standing, then walking.
  pose(moves, a <= 7 ? standing : a <= 15 ? walking : a <= 23 ? standing : walking);
  if (forward(1) == 1) {
    facing = 1 - facing;
    state = 3;
    state_timer = 0;
  }
  // The end of the walk wins over a wall met in its last frame.
  ++anim_counter;
  if (anim_counter > walk_frames_counted) {
    anim_counter = 0;
    end_move();
  }
}

void mari_duelist::choose(const duelist_moves& moves, const choice_table& table,
                          const UNIT& player) {
  pose(moves, standing);
  const int32_t distance = std::abs(centre_x(*this) - centre_x(player));
  param_a = distance;
  face_towards(player);
  // A draw past every band returns the choice state, so the choice runs again on the next frame.
  state = chosen_move(table, distance, random_up_to(100));
  state_timer = 0;
}

void mari_duelist::dash(const duelist_moves& moves) {
  const int32_t n = next_frame();
  pose(moves, running);
  if (forward(moves.dash.speed) == 1) facing = 1 - facing;
  trail(n);
  if (n >= moves.dash.frames) end_move();
}

void mari_duelist::hop_back(const duelist_moves& moves) {
  const int32_t n = next_frame();
  pose(moves, hopping);
  if (n == 1) vspeed = moves.hop.vspeed;
  if (backward(moves.hop.speed) == 1) state = 3;  // a dash on the same timer
  trail(n);
  if (n >= moves.hop.frames) end_move();
}

void mari_duelist::swing(const duelist_moves& moves, const UNIT& player) {
  const int32_t n = next_frame();
  const swing_move& s = moves.swing;
  // With windup 30 she raises the blade and steps 1 px a frame through frame 30, throws the shot
  // there and swings until the end at 61, whatever the windup.
  if (n <= s.windup) {
    pose(moves, raised);
    forward(s.windup_speed);
  } else {
    pose(moves, swing_cell(n, 0));
  }
  if (n == s.windup) swing_shot(player);
  if (n >= 61) end_move();
}

void mari_duelist::jump(const duelist_moves& moves) {
  pose(moves, running);
  vspeed = 20;
  state = 0;
  state_timer = 0;
}

void mari_duelist::long_swing(const duelist_moves& moves, const UNIT& player) {
  const int32_t n = next_frame();
  // Raised to 30 with a shot there, swinging to 60, turning to the player at 60 and stepping 4 px
  // a frame in 61–89 in the recovery cells, then a second shot at 90 and swinging until 141.
  if (n <= 30) {
    pose(moves, raised);
  } else if (n <= 60 || n > 90) {
    pose(moves, swing_cell(n, param_b));
  } else {
    pose(moves, n <= 75 ? long_recovery : long_recovery_end);
  }
  if (n == 60) face_mark(player.x);
  if (n >= 61 && n <= 89) forward(4);
  if (n == 30 || n == 90) param_b = swing_shot(player);
  if (n >= 141) end_move();
}

void mari_duelist::triple_swing(const duelist_moves& moves, const UNIT& player,
                                triple_run run) {
  const int32_t n = next_frame();
  if (n <= 20 || n > 140) {
    pose(moves, raised);
  } else if (n <= 50 || (n >= 66 && n <= 95) || (n >= 111 && n <= 140)) {
    pose(moves, swing_cell(n, param_b));
  } else {
    const bool early = n <= 58 || (n >= 96 && n <= 102);
    pose(moves, early ? long_recovery : long_recovery_end);
  }
  if (n == 20 || n == 65 || n == 110) param_b = swing_shot(player);
  if (n == 50 || n == 95) {
    face_mark(player.x);
    // Adding skip to the timer leaves out that many frames after each turn, and the run windows
    // start only after them.
    state_timer += run.skip;
  } else if ((n > 50 + run.skip && n < 65) || (n > 95 + run.skip && n < 110)) {
    forward(run.speed);
  }
  if (n >= 151) end_move();
}

void mari_duelist::rising_wind(const duelist_moves& moves) {
  const int32_t n = next_frame();
  const spray_move& s = moves.spray;
  if (n <= 19 || n >= s.back_from) {
    pose(moves, hopping);
  } else {
    pose(moves, n < s.first ? casting : casting + (n / 5) % 2);
  }
  if (n == 1) vspeed = 20;
  // She backs off 1 px a frame while rising in frames 1–19 and again from back_from on.
  if (n <= 19 || n >= s.back_from) backward(1);
  if (n >= 20 && n < s.back_from) vspeed = 1;  // she hangs in the air
  if (n == 20) {
    // The wind starts 40 px behind her centre in x and 40 px greater in y; its slot stays in
    // param_a so the back-off can reset it.
    param_a = fire_shot(power, centre_x(*this) - facing * 80 + 40, centre_y(*this) + 40, facing,
                        wind_kind);
  }
  // duel_moves fires on 40, 45 … 85 (10 shots), quick_spray on 30, 33 … 69 (14), and the second
  // form's every frame 30–44 (15).
  if (n >= s.first && n <= s.last && n % s.every == 0) {
    const int32_t r0 = random_up_to(100);
    const int32_t r2 = random_up_to(30);
    const int32_t r1 = random_up_to(30);
    play_spray();
    // Each shot gets a random 0–30 px in x and y and a random turn of up to pi/8 either side of
    // 3pi/4 (facing 0) or pi/4 (facing 1); reordering the three draws changes which value goes
    // where.
    fire_shot(power * 2, centre_x(*this) + facing * 40 - 75 + r1, centre_y(*this) - 45 + r2,
              3 * pi / 4 - facing * half_pi + ((r0 - 50) * pi / 50) / 8, spray_kind);
  }
  if (n >= s.back_from) {
    if (shot* wind = kept_shot(param_a, wind_kind)) wind->reset();
  }
  if (n >= s.frames) end_move();
}

void mari_duelist::sweep(const duelist_moves& moves) {
  const int32_t n = next_frame();
  pose(moves, n <= moves.sweep.start ? raised : swing_cell(n, 0));
  sweep_shots(moves.sweep, n - moves.sweep.start);
  if (n >= moves.sweep.frames) end_move();
}

void mari_duelist::arc(const duelist_moves& moves, const UNIT& player) {
  const int32_t n = next_frame();
  vspeed = 1;  // no fall
  if (n <= 21 || n >= 104) pose(moves, mari_cells::blade);
  if (n == 1) play_call();
  if (n == 22) {
    // Where she stands at frame 22 becomes the centre of the half circle.
    param_a = x;
    param_b = y;
    face_towards(player);
  }
  // Straight back from the player, through walls.
  if (n >= 23 && n <= 29) x += facing == 1 ? -15 : 15;
  // Frames 30 to 90 turn the angle pi/60 a frame round a radius of 120: for facing 0 from 0
  // through −pi/2 to −pi, for facing 1 from pi through 3pi/2 to 2pi, both passing 120 less in y
  // than the centre.
  if (n >= 30 && n <= 90) {
    pose(moves, running);
    trail(n - 30);
    const double a = facing == 0 ? -(n - 30) * pi / 60 : (n - 30) * pi / 60 + pi;
    x = static_cast<int32_t>(param_a + 120 * std::cos(a));
    y = static_cast<int32_t>(param_b + 120 * std::sin(a));
    // One hanging shot every 5 frames from 30 to 90: 13 shots left along the path.
    if (n % 5 == 0) hang_shot(x, y, a);
  }
  switch (n) {  // gliding back over the start
    // Frames 100 to 103 close the gap to param_a by about a quarter each, ending exactly on it.
    case 100: x = (3 * x + param_a) / 4; break;
    case 101: x = (param_a + x) * 2 / 4; break;
    case 102: x = (3 * param_a + x) / 4; break;
    case 103: x = param_a; break;
    default: break;
  }
  if (n == 104) {
    play_call();
    launch();
  }
  if (n >= moves.arc_frames) end_move();
}

void mari_duelist::dash_through(const duelist_moves& moves, const UNIT& player, bool twice) {
  const int32_t n = next_frame();
  pose(moves, mari_cells::blade);
  trail(n - 30);
  if (n == 1) {
    // Phase 0 drops shots on frames 40, 44 … 68 (8 of them), phase 1 on 42, 46 … 66 (7).
    param_b = random_up_to(1);  // the phase of the drops
    play_call();
  }
  if (n == 22) face_towards(player);
  // Twelve frames of 60 px take her up to 720 px back, then she rises 20 px a frame in 35–39.
  if (n >= 23 && n <= 34) backward(60);
  if (n >= 35 && n <= 39) {
    vspeed = 1;
    move(0, -20);
  }
  if (n >= 40 && n <= 69) {
    if (n == 40) vspeed = 15;
    forward(21);
    if (n % 4 == 2 * param_b) hang_shot(x, y, half_pi);
  }
  if (!twice) {
    if (n == 90) {
      play_call();
      launch();
    }
    if (n >= 120) end_move();
    return;
  }
  // The turn resumes her at frame 24, after frame 22's facing of the player, and launches the
  // first pass's drops; anim_counter 1 stops it firing again.
  if (n >= 70 && n <= 79 && anim_counter == 0) {
    // Once more the other way, the drops at the other phase.
    play_call();
    launch();
    ++anim_counter;
    state_timer = 23;
    param_b = 1 - param_b;
    facing = 1 - facing;
    return;
  }
  if (n == 80) {
    play_call();
    // Only the second pass's drops are still short of launch_age; the first pass's were set to it
    // at the turn.
    launch(true);
  }
  if (n >= 120) {
    anim_counter = 1;
    param_b = 0;
    end_move();
  }
}

void mari_duelist::wall_kick(const duelist_moves& moves) {
  const int32_t n = next_frame();
  if (n == 1) vspeed = 8 + random_up_to(9);
  if (n <= 29) {
    pose(moves, hopping);
    // A wall within the first 29 frames jumps the timer to 70; otherwise frame 30 ends the move
    // and frames 31 to 70 never run.
    if (backward(11) == 1) state_timer = 70;
    trail(n);
    return;
  }
  if (n == 30) {  // no wall to kick from
    end_move();
    return;
  }
  // Frames 71–99 hang at the wall, 100–129 kick across at 30 px a frame (a further wall jumping
  // the timer to 130), and the move ends after frame 150.
  if (n >= 71 && n <= 99) {
    vspeed = 1;
    pose(moves, kicking);
  }
  if (n == 100) play_kick();
  if (n >= 100 && n <= 129) {
    kick_step(false);
    pose(moves, kicking);
  }
  if (n > 150) end_move();
}

void mari_duelist::leap_blade(const duelist_moves& moves, const UNIT& player) {
  const int32_t n = next_frame();
  const leap_move& leap = moves.leap;
  if (n == 1) {
    pose(moves, leaping);
    mark_player(player);
    vspeed = 8;
  }
  run_then_blade(moves, n, leap.blade_frame, false);
  // The pose held after the blade is gone.
  if (n >= leap.blade_frame + blade_frames) pose(moves, mari_cells::blade);
  if (n >= leap.frames) {
    param_a = 0;
    param_b = 0;
    end_move();
  }
}

void mari_duelist::leap_or_big_blade(const duelist_moves& moves, const UNIT& player) {
  // Only on the move's first call; state 15 runs from the next think with its timer still 0, so
  // the big blade starts at its frame 1.
  if (state_timer == 0 && random_up_to(2) == 0) {
    state = 15;
    return;
  }
  leap_blade(moves, player);
}

void mari_duelist::big_blade_opening(const duelist_moves& moves, const UNIT& player,
                                     int32_t n) {
  if (n == 1) {
    show_move_cutin(13);
    pose(moves, leaping);
    mark_player(player);
    vspeed = 8;
  }
  // The big blade is thrown at frame 88 and circles at radius 150.
  run_then_blade(moves, n, 88, true);
}

bool mari_duelist::dying(const duelist_moves& moves) {
  const int32_t n = next_frame();
  if (n <= 28) pose(moves, standing);
  if (n < 29) return false;
  alive = 0;
  return true;
}

// ---- pieces ----

void mari_duelist::mark_player(const UNIT& player) {
  param_a = player.x;
  param_b = player.y;
  face_mark(param_a);
}

void mari_duelist::run_at_mark(int32_t jump_to) {
  forward(25);
  // Reaching the mark moves the timer on to jump_to, so the rest of the run is skipped.
  if (std::abs(x - param_a) < mark_reach) state_timer = jump_to;
}

void mari_duelist::run_then_blade(const duelist_moves& moves, int32_t n, int32_t blade_from,
                                  bool big) {
  if (n >= 16 && n <= 49) {
    pose(moves, running);
    run_at_mark(50);
  }
  if (n < blade_from || n >= blade_from + blade_frames) return;
  pose(moves, mari_cells::blade);
  if (n == blade_from) {
    if (big) {
      fire_big_blade();
    } else {
      fire_blade();
    }
  }
  circle_blade(n - blade_from, big ? big_blade_radius : blade_radius);
}

void mari_duelist::kick_step(bool drift) {
  // The drift towards the player's height comes only on passes to the right.
  if (drift && facing == 1) move(0, param_b);
  if (forward(30) == 1) state_timer = 130;
  vspeed = 1;
  kick_jet();
}

// ---- the finales ----

bool mari_duelist::enter_finale(int32_t threshold) {
  if (hp > threshold || state == finale_state || state == dying_state) return false;
  state_timer = 0;
  param_a = 0;
  // Every shot of hers is reset, so nothing fired before the finale outlives its start.
  for (shot& s : shots) s.reset();
  param_a = 255;
  param_b = 0;
  blink = 1;
  stun = 0;
  state = finale_state;
  hp = threshold;  // a heavy hit still starts it here
  return true;
}

void mari_duelist::die_when_drained() {
  if (hp < 1 && state == finale_state) {
    state = dying_state;
    state_timer = 0;
  }
}

bool mari_duelist::enter_finale_or_drain(int32_t threshold) {
  if (enter_finale(threshold)) return true;
  die_when_drained();
  return false;
}

void mari_duelist::vanish() {
  param_a = 0;
  image = blank_image();
}

void mari_duelist::drop_to(const duelist_moves& moves, int32_t at_x) {
  x = keep_within_map(at_x);
  // The 9999 px move ends wherever the floor stops her, and the 200 px lift then places her above
  // it.
  move(0, 9999);
  y -= 200;
  pose(moves, mari_cells::blade);
}

void mari_duelist::fall_with_blade(int32_t step, int32_t trail_counter) {
  trail(trail_counter);
  move(0, 10);
  if (step == 0) fire_blade();
  circle_blade(step, blade_radius);
}

void mari_duelist::leaping_blade_round(const duelist_moves& moves, const UNIT& player,
                                       const leaping_round& round, int32_t n) {
  if (n == 1) {
    pose(moves, leaping);
    mark_player(player);
    const bool leap = hp >= round.leap_from;
    // Without a leap, or with always_skip, the timer jumps to 16, so the next call is frame 17 and
    // the run at the mark begins at once.
    if (leap) vspeed = 8;
    if (round.always_skip || !leap) state_timer = 16;
  }
  run_then_blade(moves, n, 68, false);
  if (n == 90) {
    // With hp_step 10 the hp % 20 test gives the pair every other round: from 180, the rounds at
    // 170 and 150 have it and 180 and 160 do not.
    if (hp >= round.pair_from && hp % 20 != 0) side_pair();
    hp -= round.hp_step;
    state_timer = 0;
  }
}

void mari_duelist::kick_pass(const duelist_moves& moves, const UNIT& player, int32_t kick_from,
                             int32_t hp_step, int32_t n) {
  if (n <= 69) {  // only the first pass starts here
    if (n == 1) vspeed = 8 + random_up_to(9);
    pose(moves, hopping);
    // A wall within frames 1–69 jumps the timer to 70; otherwise it reaches 70 by itself.
    if (backward(26) == 1) state_timer = 70;
    trail(n);
  } else if (n < kick_from) {
    vspeed = 1;
    pose(moves, kicking);
  }
  // Every pass aims here, including those that resume at 84.
  if (n == 85) vertical_aim(player);
  if (n == kick_from) play_kick();
  if (n >= kick_from && n <= 129) {
    kick_step(true);
    pose(moves, kicking);
  }
  if (state_timer == 130) {  // at the far side, or at the wall that stopped her
    facing = 1 - facing;
    // Above 100 hit points the next pass hovers from frame 71; at 100 or below from 85, a shorter
    // wait.
    state_timer = hp <= 100 ? 84 : 70;
    hp -= hp_step;
  }
}

// ---- her shots ----

int32_t mari_duelist::swing_shot(const UNIT& player) {
  const bool lower = y > player.y;
  // The shot leaves 25 above her y, from x plus width when facing 1 and from x when facing 0;
  // lower means a greater y than the player's.
  fire_shot(power, x + width * facing, y - 25, facing + (lower ? 0.5 : 0.0), swing_kind);
  return lower ? 5 : 0;
}

void mari_duelist::sweep_shots(const sweep_move& sweep, int32_t step) {
  // A half circle over her head from front to back.
  const std::array<double, 5> angles{
      pi - facing * pi,
      facing * half_pi + 5 * pi / 4,
      three_half_pi,
      7 * pi / 4 - facing * half_pi,
      facing * pi,
  };
  // For facing 1 the angles run 0, 7pi/4, 3pi/2, 5pi/4, pi; for facing 0 they run pi, 5pi/4,
  // 3pi/2, 7pi/4, 0; each fires on the step equal to its offset.
  for (std::size_t i = 0; i < sweep.offsets.size(); ++i) {
    if (step == sweep.offsets[i]) fire_shot(power, x, y - 10, angles[i], sticking_kind);
  }
}

// The blade's slot goes to param_b, where circle_blade finds it; it fires at twice her power and
// the big blade at four times.
void mari_duelist::fire_blade() { param_b = fire_shot(power * 2, 0, 0, facing, blade_kind); }

void mari_duelist::fire_big_blade() {
  param_b = fire_shot(power * 4, 0, 0, facing + 2, blade_kind);
}

void mari_duelist::circle_blade(int32_t step, int32_t radius) {
  shot* blade = kept_shot(param_b, blade_kind);
  // If the slot no longer holds a blade, nothing is moved.
  if (blade == nullptr) return;
  // Each step turns 1/18 of a circle, so 20 steps go a little past one full turn; facing 0 mirrors
  // the direction.
  const double turn = step * two_pi / 18;
  const double a = facing == 1 ? turn : pi - turn;
  // With width 30 and radius 75, step 0 with facing 1 places it at x + 90 + 15 − 75 = x + 30.
  blade->place_at(std::cos(a) * (width / 2 + radius) + x + width / 2 - radius,
                  std::sin(a) * (height / 2 + radius) + y + height / 2 - radius);
}

void mari_duelist::hang_shot(int32_t at_x, int32_t at_y, double angle) {
  play_sound(sound("Sound\\equip.wav"), 1, 1);
  fire_shot(power, at_x, at_y, angle, hanging_kind);
}

void mari_duelist::launch(bool young_only) {
  for (shot& s : shots) {
    if (s.active != 1 || s.kind != hanging_kind) continue;
    if (young_only && s.get_age() >= launch_age) continue;
    s.set_age(launch_age);
  }
}

void mari_duelist::kick_jet() {
  const int32_t r = random_up_to(100);
  const bool left = facing == 0;
  // The jet's angle is a random quarter turn: −pi/4 to pi/4 when facing 0, 3pi/4 to 5pi/4 when
  // facing 1.
  fire_shot(power, left ? x - 20 : x + width - 20, y + 5,
            left ? r * pi / 200 - pi / 4 : r * pi / 200 + 3 * pi / 4, jet_kind);
}

void mari_duelist::vertical_aim(const UNIT& player) {
  const int32_t dy = y - player.y;
  // More than 20 px greater in y than the player gives a drift of −4 a frame, more than 20 less
  // gives +4, and within 20 the drift is drawn.
  if (dy > 20) {
    param_b = -4;
  } else if (dy < -20) {
    param_b = 4;
  } else {
    param_b = 1 - random_up_to(2);
  }
}

void mari_duelist::side_pair() {
  fire_shot(power, x, y - 10, pi, sticking_kind);
  fire_shot(power, x, y - 10, 0, sticking_kind);
}

shot* mari_duelist::kept_shot(int32_t slot, int32_t kind) {
  shot* kept = shot_at(slot);
  return kept != nullptr && kept->kind == kind ? kept : nullptr;
}


bool mari_duelist::shared_move(const duelist_moves& moves, const choice_table& table,
                               const UNIT& player) {
  switch (state) {
    case 0: airborne(moves, player); return true;
    case 1: walk(moves); return true;
    case 2: choose(moves, table, player); return true;
    case 3: dash(moves); return true;
    case 4: hop_back(moves); return true;
    case 5: swing(moves, player); return true;
    case 6: jump(moves); return true;
    case 8: rising_wind(moves); return true;
    case 10: dying(moves); return true;
    case 11: arc(moves, player); return true;
    default: return false;
  }
}
