/*
 * A 3000-hit-point flyer that resists fire and is weak to water. It alternates a drift with one of
 * four attacks. State 0 draws a sideways speed and passes straight to the drift. After 80 frames
 * the drift hands over to choose_attack. Each attack ends through end_attack, which stores the
 * attack in param_b and returns to state 0, so the next choice can skip it.
 */
#include "enemies/backf.h"

#include "enemies/late_bosses_common.h"

namespace {

using namespace late_bosses;
using angles::half_pi;
using angles::pi;
using angles::two_pi;

constexpr enemy_constants constants{.hp = 3000, .width = 600, .height = 300, .power = 45,
                                    .shots = 500, .flags = enemy_flag::flying};
constexpr image_group sheet = images("Image\\backf.png");
constexpr dying_sequence dying = dying_in_28(sheet, dying_frames::fixed, 2);
constexpr sound_ref volley_sound = sound("Sound\\ulvaq09.wav");

constexpr int32_t ball_kind = 4;   // 96x96
constexpr int32_t bullet_kind = 26;

constexpr int32_t drift_cells = 8;
constexpr int32_t frames_per_cell = 5;
constexpr int32_t rain_drops = 30;
constexpr int32_t ring_size = 9;
constexpr int32_t curtain_columns = 15;  // across the width; two more beyond each side
constexpr int32_t gap_width = 3;

}  // namespace

backf::backf() { build(constants, {{elements::fire, ENEMY::resists}, {elements::water, ENEMY::weak}}); }

void backf::think(deer& player) {
  start_dying_when_beaten();
  switch (state) {
    case 0:
      // param_a is the drift's speed and direction, drawn afresh before every drift.
      param_a = random_up_to(8) - 4;
      image = sheet_cell(sheet, 0);
      state = 1;
      break;
    case 1: drift(); break;
    case 2: rain(); break;
    case 3: rings(); break;
    case 4: curtains(); break;
    case 5: fountains(player); break;
    case 10: run_dying(dying); break;
    default: break;
  }
}

// param_b remembers the attack, so the next choice skips it.
void backf::end_attack() {
  param_b = state;
  state = 0;
  state_timer = 0;
}

void backf::drift() {
  const int32_t t = ++state_timer;
  image = sheet_cell(sheet, anim_counter / frames_per_cell);
  // Hitting a wall reverses the drift.
  if (move(param_a, 0) == 1) param_a = -param_a;
  // anim_counter runs from 0 to 39, so anim_counter / 5 walks cells 0 to 7.
  if (++anim_counter == drift_cells * frames_per_cell) anim_counter = 0;
  if (t > 80) {
    anim_counter = 0;
    state_timer = 0;
    choose_attack();
  }
}

void backf::choose_attack() {
  // Draws 0 to 4 ask for rain, 5 and 6 for rings, 7 and 8 for curtains, and the rest for
  // fountains. An attack equal to param_b falls through to the next band, and fountains twice fall
  // back to rain. Example: r = 3 after a rain fails the first test and takes rings.
  const int32_t r = random_up_to(10);
  if (r <= 4 && param_b != 2) {
    state = 2;
  } else if (r <= 6 && param_b != 3) {
    state = 3;
  } else if (r <= 8 && param_b != 4) {
    state = 4;
  } else if (param_b != 5) {
    state = 5;
  } else {
    state = 2;
  }
}

void backf::rain() {
  image = sheet_cell(sheet, 0);
  // It fires only on the 31st frame. end_attack runs first, so the volley leaves in the same frame
  // the state returns to 0.
  if (++state_timer != 31) return;
  end_attack();
  play_effect(volley_sound);
  // Downwards, each within 45 degrees of straight down.
  for (int32_t i = 0; i < rain_drops; ++i) {
    // i * 600 / 30 spaces the 30 drops 20 px apart from the left edge. random_up_to(100) * pi /
    // 200 adds up to pi/2 to pi/4.
    fire_shot(power, x + i * width / rain_drops, y, random_up_to(100) * pi / 200 + pi / 4,
              bullet_kind);
  }
}

void backf::rings() {
  image = sheet_cell(sheet, 0);
  const int32_t t = ++state_timer;
  // Frames 20, 40 and on to 160 give eight rings, and frame 181 ends the attack.
  if (t < 180 && t % 20 == 0) {
    play_effect(volley_sound);
    // A ring turned by a random fraction of its spacing.
    const int32_t e = random_up_to(30);
    for (int32_t i = 0; i < ring_size; ++i) {
      fire_shot(power, centre_x(*this) - 50, y - 50,
                i * two_pi / ring_size + e / 30.0 * two_pi / ring_size, ball_kind);
    }
  }
  if (t == 181) end_attack();
}

void backf::curtains() {
  image = sheet_cell(sheet, 0);
  // The first curtain is tested before the increment, so it comes in the 30th frame. Its gap draw
  // is shifted by 2 rather than the later curtains' -1, so this gap never starts left of column 2.
  // Curtains follow at 90, 150 and 210, four in all.
  if (state_timer == 29) curtain(random_up_to(9) + 2);
  const int32_t t = ++state_timer;
  if (t == 90 || t == 150) curtain(random_up_to(14) - 1);
  if (t == 210) {
    end_attack();
    curtain(random_up_to(14) - 1);
  }
}

void backf::curtain(int32_t gap_first) {
  play_effect(volley_sound);
  // Columns -2 to 16 sit 40 px apart (600 / 15), from 80 px left of the body to 40 px past its
  // right edge. Example: gap_first 5 skips columns 5, 6 and 7, leaving a 120 px opening from x +
  // 200 to x + 320.
  for (int32_t i = -2; i <= curtain_columns + 1; ++i) {
    if (i >= gap_first && i < gap_first + gap_width) continue;
    fire_shot(power, x + i * width / curtain_columns, y, half_pi, bullet_kind);
  }
}

void backf::fountains(const UNIT& player) {
  image = sheet_cell(sheet, 0);
  if (state_timer == 0) aimed_ball(player);
  const int32_t q = ++state_timer;
  if (q == 60) aimed_ball(player);
  // Every third frame one flank fires, its first angle turning with q. The left flank fires at q 3
  // to 27 and 63 to 87, the right flank at 33 to 57 and 93 to 117; the strict bounds skip 30, 60
  // and 90. The right flank's angles are negated, and its last bout is taken 15 frames back.
  if (q % 3 == 0) {
    const int32_t left_flank = x + 10;
    const int32_t right_flank = x + width - 10;
    if (q > 0 && q < 30) fountain(left_flank, q * pi / 100);
    if (q > 30 && q < 60) fountain(right_flank, -q * pi / 100);
    if (q > 60 && q < 90) fountain(left_flank, q * pi / 100);
    if (q > 90 && q < 120) fountain(right_flank, -(q - 15) * pi / 100);
  }
  if (q == 151) end_attack();
}

void backf::fountain(int32_t at_x, double first_angle) {
  for (int32_t i = 0; i <= 8; i += 2) {
    fire_shot(power, at_x, centre_y(*this) - 15, first_angle + i * pi / 5, bullet_kind);
  }
}

void backf::aimed_ball(const UNIT& player) {
  play_effect(volley_sound);
  // The aim is measured from the top edge's midpoint, while the 96 px ball appears 50 px left of
  // and above it.
  fire_shot(power, centre_x(*this) - 50, y - 50, aim_from(centre_x(*this), y, player), ball_kind);
}
