/*
 * Drives a large flying enemy through states 0 to 4 and 10: ready the drift, drift 61 frames
 * bouncing off walls, fire a volley, glow and dash at the player, flee and fade in, die. scratch
 * holds the HP at the phase's start, so lost_in_phase decides when a drift leads to a charge and
 * when a charge ends. param_a and param_b serve in turn as drift direction, fan aim and dash
 * velocity; random_diagonal restores a drift direction after the last two.
 */
#include "enemies/master.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <span>

#include "core/draw.h"
#include "core/sound_catalogue.h"

namespace {

constexpr enemy_constants constants{
    .hp = 950, .width = 200, .height = 200, .power = 30, .shots = 200, .flags = enemy_flag::flying};
constexpr image_group sheet = images("Image\\master.png");
constexpr int32_t drifting_cell = 0;
constexpr int32_t casting_cell = 1;
constexpr int32_t glowing_cell = 2;
constexpr int32_t halo_cell = 3;
constexpr dying_sequence dying{.sheet = sheet,
                               .frames = dying_frames::fixed,
                               .cell = drifting_cell,
                               .blink_from = 28,
                               .end = 28};

// lost_in_phase() is compared with >, so a phase turns only after 200 HP are lost.
constexpr int32_t guard_holds_for = 199;  // HP lost since the phase began
constexpr int32_t strong_at_or_below = 400;
constexpr int32_t drift_frames = 60;      // it drifts until n exceeds it
constexpr int32_t volley_frame = 30;
constexpr int32_t glow_frames = 59;
constexpr int32_t arming_frame = 60;
constexpr int32_t dash_from = 70;
constexpr int32_t dash_to = 119;
constexpr int32_t dash_repeat = 120;      // back to 60: the next frame aims again
constexpr int32_t escape_frames = 60;
constexpr int32_t escape_x = 175;
constexpr int32_t escape_y = 100;
constexpr int32_t contact_blink = 60;

constexpr int32_t block_kind = 20;
constexpr int32_t bullet_kind = 3;

struct offset {
  int32_t dx = 0;
  int32_t dy = 0;
};
// The block volley: a square of shots side by side, and a wider ring of
// them when strong.
constexpr std::array<offset, 8> block{
    {{-45, -15}, {15, -15}, {-15, -45}, {-15, 15}, {-45, -45}, {-45, 15}, {15, -45}, {15, 15}}};
constexpr std::array<offset, 8> block_outer{
    {{-65, -15}, {35, -15}, {-15, -65}, {-15, 35}, {-65, -65}, {-65, 35}, {35, -65}, {35, 35}}};
// The arrowhead: the outline of a triangle, and two wings when strong.
constexpr std::array<offset, 12> arrowhead{{{-15, -45},
                                            {-25, -30},
                                            {-5, -30},
                                            {-35, -15},
                                            {5, -15},
                                            {-45, 0},
                                            {15, 0},
                                            {-55, 15},
                                            {-35, 15},
                                            {-15, 15},
                                            {5, 15},
                                            {25, 15}}};
constexpr std::array<offset, 3> arrowhead_wing{{{-15, -30}, {-30, 0}, {0, 0}}};

void play_upepe() { play_sound(sound("Sound\\e_upepe.wav"), 1, 1); }

// Cells 0 and 2 by turns, five frames each: the glow's pulse.
kit_handle pulse_image(int32_t n) { return sheet_cell(sheet, glowing_cell * ((n / 5) % 2)); }

}  // namespace

master::master() { build(constants, {{elements::strike, ENEMY::immune}}); }

void master::think(deer& player) {
  // A zero scratch is taken as unset, so the first frame makes the current HP the first phase's
  // baseline.
  if (scratch == 0) scratch = hp;
  start_dying_when_beaten();
  switch (state) {
    case 0:
      restart();
      break;
    case 1:
      drift();
      break;
    case 2:
      volley(player);
      break;
    case 3:
      charge(player);
      break;
    case 4:
      escape();
      break;
    case 10:
      // Beaten mid-charge, the armed contact box goes off with the body.
      run_dying(dying);
      break;
    default:
      break;
  }
}

int32_t master::lost_in_phase() const { return scratch - hp; }

void master::random_diagonal() {
  // random_up_to(1) gives 0 or 1, so each axis becomes -1 or +1, never 0.
  param_a = 2 * random_up_to(1) - 1;
  param_b = 2 * random_up_to(1) - 1;
}

void master::restart() {
  // Zeros start the drift at -1, -1; otherwise the last ±1 carries over, so block and arrowhead
  // volleys keep the diagonal.
  if (param_a == 0) param_a = -1;
  if (param_b == 0) param_b = -1;
  image = sheet_cell(sheet, drifting_cell);
  state = 1;
}

void master::drift() {
  const int32_t n = ++state_timer;
  image = sheet_cell(sheet, drifting_cell);
  if (move(param_a, 0) == 1) param_a = -param_a;
  if (move(0, param_b) == 1) param_b = -param_b;
  anim_counter = anim_counter >= 39 ? 0 : anim_counter + 1;
  // n is 61 when this first holds; then 200 lost HP send it to the charge, anything less to a
  // volley.
  if (n > drift_frames) {
    state_timer = 0;
    anim_counter = 0;
    state = lost_in_phase() > guard_holds_for ? 3 : 2;
  }
}

void master::volley(const UNIT& player) {
  const int32_t n = ++state_timer;
  image = sheet_cell(sheet, casting_cell);
  // Frames 1 to 29 only cast; frame 30 picks the volley, and the fans, if picked, go on every
  // later frame until fans() ends the state.
  if (n < volley_frame) return;
  const int32_t cx = centre_x(*this);
  const int32_t cy = centre_y(*this);
  const bool strong = hp <= strong_at_or_below;
  const auto fire_at = [&](std::span<const offset> points, int32_t shot_power, double angle,
                           int32_t kind) {
    for (const offset& p : points) fire_shot(shot_power, cx + p.dx, cy + p.dy, angle, kind);
  };
  if (n == volley_frame) {
    // r runs from 0 to 100: 40 values give the block, 30 the arrowhead and 31 the fans.
    const int32_t r = random_up_to(100);
    const double aim = aim_at(player);
    if (r < 40) {
      play_upepe();
      fire_at(block, static_cast<int32_t>(power * 0.5), aim, block_kind);
      if (strong) fire_at(block_outer, static_cast<int32_t>(power * 0.5), aim, block_kind);
      state = 0;
      state_timer = 0;
      return;
    }
    if (r < 70) {
      play_upepe();
      // 12 shots, or 18 with two three-shot wings turned pi/6 either way.
      fire_at(arrowhead, power, aim, bullet_kind);
      if (strong) {
        fire_at(arrowhead_wing, power, aim + angles::pi / 6, bullet_kind);
        fire_at(arrowhead_wing, power, aim - angles::pi / 6, bullet_kind);
      }
      state = 0;
      state_timer = 0;
      return;
    }
    // The fans keep the player's place of this frame for all their angles.
    param_a = centre_x(player) - cx;
    param_b = centre_y(player) - cy;
  }
  fans(n);
}

// Three directions, each widened into a pair from frame 35 on: 15 shots,
// or 24 when strong.
void master::fans(int32_t n) {
  using angles::pi;
  const double aim = std::atan2(static_cast<double>(param_b), static_cast<double>(param_a));
  const std::array<double, 3> heads{aim, aim - pi / 4, aim + pi / 4};
  const int32_t cx = centre_x(*this);
  const int32_t cy = centre_y(*this);
  const auto fire_fans = [&](std::span<const double> spread) {
    for (const double head : heads) {
      for (const double d : spread) {
        fire_shot(static_cast<int32_t>(power * 0.5), cx - 15, cy - 15, head + d, bullet_kind);
      }
    }
  };
  constexpr std::array<double, 1> single{0.0};
  constexpr std::array<double, 2> narrow{-pi / 32, pi / 32};
  constexpr std::array<double, 2> wide{-pi / 16, pi / 16};
  bool over = false;
  switch (n) {
    case 30:
      play_upepe();
      fire_fans(single);
      break;
    case 35:
      fire_fans(narrow);
      break;
    case 40:
      fire_fans(wide);
      // Only a body above 400 HP stops after this round; a strong one goes on to frames 45 and 50.
      over = hp > strong_at_or_below;
      break;
    case 45:
      fire_fans(narrow);
      break;
    case 50:
      fire_fans(single);
      over = true;
      break;
    default:
      break;
  }
  if (over) {
    // The fans overwrote param_a and param_b with the player's offset, so a new ±1 diagonal is
    // drawn.
    random_diagonal();
    state = 0;
    state_timer = 0;
  }
}

void master::charge(const UNIT& player) {
  const int32_t n = ++state_timer;
  if (n <= glow_frames) {
    hold_unhittable();
    if (n % 10 == 5) play_upepe();
    image = pulse_image(n);
  }
  // Armed once: after each dash the timer returns to 60, so the next frame is 61.
  if (n == arming_frame) arm_for_the_charge();
  if (n == arming_frame + 1) {
    play_upepe();
    const double aim = aim_at(player);
    // Truncated to int: at speed 4 and a 45-degree aim, 2.83 becomes 2 on each axis; at speed 6,
    // 4.24 becomes 4.
    const double speed = hp <= strong_at_or_below ? 6 : 4;
    param_a = static_cast<int32_t>(speed * std::cos(aim));
    param_b = static_cast<int32_t>(speed * std::sin(aim));
  }
  // The dash goes straight through walls and tiles.
  if (n >= dash_from && n <= dash_to) {
    x += param_a;
    y += param_b;
  }
  // A 60-frame cycle: aim at 61, still until 69, dash from 70 to 119, back to 60 at 120.
  if (n == dash_repeat) state_timer = arming_frame;
  // Tested from the arming frame, when scratch was just reset, so the charge lasts until 200 more
  // HP are lost, however many dashes that takes.
  if (n >= arming_frame && lost_in_phase() > guard_holds_for) end_the_charge();
}

// Open to strike, closed to slash and pierce, and hurting on touch.
void master::arm_for_the_charge() {
  scratch = hp;
  image = sheet_cell(sheet, glowing_cell);
  arm_contact_shot(power, contact_blink);
  if (shot* contact = shot_at(0)) contact->element = elements::strike;
  // Guard swap for the charge; end_the_charge puts strike back to immune, as the constructor set
  // it, and slash and pierce to normal.
  set_affinity(elements::strike, ENEMY::normal);
  set_affinity(elements::slash, ENEMY::immune);
  set_affinity(elements::pierce, ENEMY::immune);
  has_contact_shot = 1;
}

void master::end_the_charge() {
  state = 4;
  state_timer = 0;
  // Clearing slot 0 and has_contact_shot ends the touch damage before the escape moves the body.
  if (shot* contact = shot_at(0)) contact->reset();
  set_affinity(elements::strike, ENEMY::immune);
  set_affinity(elements::pierce, ENEMY::normal);
  set_affinity(elements::slash, ENEMY::normal);
  has_contact_shot = 0;
}

void master::escape() {
  hold_unhittable();
  const int32_t n = ++state_timer;
  if (n == 1) {
    play_sound(sound("Sound\\e_clash.wav"), 1, 1);
    x = escape_x;
    y = escape_y;
  }
  if (n < escape_frames) {
    if (n % 10 == 5) play_upepe();
    image = pulse_image(n);
  }
  if (n == escape_frames) {
    random_diagonal();
    state = 0;
    state_timer = 0;
    // The next 200 HP lost turn a drift into a charge again.
    scratch = hp;
  }
}

void master::draw() {
  using angles::two_pi;
  Czanzou::draw(110);
  const int32_t cx = centre_x(*this);
  const int32_t cy = centre_y(*this);
  // Visible for two blink values in every four.
  const bool shown = blink % 4 < 2;
  // Three copies of a picture about the centre, growing and shrinking by s.
  const auto pulse = [&](double s, kit_handle picture, int alpha) {
    for (const double scale : {s, (s + 1) / 2, (s + 2) / 3}) {
      draw_world_image_rotated_alpha(cx, cy, scale, 0.0, picture, alpha);
    }
  };
  // Alpha is state_timer * 250 / 60: 0 at timer 0, 125 at 30, 245 at 59.
  if (state == 4 || (state == 3 && state_timer < arming_frame)) {
    // Fading in, whatever the blink.
    draw_world_image_rotated_alpha(cx, cy, 1.0, 0.0, image, state_timer * 250 / 60);
  } else if (state == 3) {
    // s swings from 1.0 to 1.2 once every 60 frames and is 1.1 on the arming frame, so the jump
    // from 120 back to 60 shows no seam.
    pulse(std::sin((state_timer - 60) * two_pi / 60) / 10 + 1.1, sheet_cell(sheet, halo_cell), 40);
    if (shown) draw_world_image(x, y, image, 1);
  } else if (shown) {
    // A 30-frame period shifted a quarter turn: the copies start at 1.0 on frame 0 and peak at 1.2
    // on frame 15.
    if (state == 2) pulse(std::sin(state_timer * two_pi / 30 - angles::half_pi) / 10 + 1.1, image, 60);
    draw_world_image(x, y, image, 1);
  }
  draw_shots();
}
