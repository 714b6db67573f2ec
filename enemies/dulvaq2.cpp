/*
 * The last boss's frame logic: think turns a 0 to 100 counter for drawing and dispatches on state.
 * State 0 bobs, and on its 30th frame decide either fires curtains and stays, or hands off to a
 * barrage (2, 3 or 4). Each barrage later rises the 50 px the bob sank and returns to 0. Below a
 * third of its hit points decide lifts it once and enters the sweep, state 5, which no case
 * leaves. state_timer, param_a and param_b are scratch values that each state reads in its own
 * way.
 */
#include "enemies/dulvaq2.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "core/draw.h"
#include "core/globals.h"
#include "core/stage.h"
#include "enemies/double_and_finale_common.h"

namespace {

using namespace finale_bosses;
using angles::pi;
using angles::two_pi;

constexpr int32_t blade_element = 7;  // the hero's swords: its weakness
constexpr int32_t own_element = 8;    // which it resists
constexpr enemy_constants constants{.hp = 7000, .width = 200, .height = 200, .power = 30,
                                    .shots = 1000, .element = own_element,
                                    .flags = enemy_flag::flying | enemy_flag::contact};
constexpr image_group body = images("Image\\dulvaq.png");
constexpr image_group explosion = images("Image\\efect35.png");
constexpr sound_ref volley_sound = sound("Sound\\e_fwave.wav");
constexpr sound_ref spiral_sound = sound("Sound\\e_born.wav");
constexpr sound_ref explosion_sound = sound("Sound\\e_bom2.wav");

constexpr int32_t bob_length = 205;
constexpr int32_t decision_frame = 30;
constexpr int32_t last_phase_rise = 50;
constexpr int32_t portrait = 0;
constexpr int32_t last_turn = 100;  // the counter that turns the body: 0 to 100
constexpr int32_t sweep_speed = 5;
constexpr int32_t sweep_cycle_end = 320;

constexpr int32_t star_kind = 61;
constexpr int32_t curtain_kind = 79;
constexpr int32_t needle_kind = 81;
constexpr std::array<int32_t, 5> curtain_columns{0, 142, 284, 426, 570};
// The kind of a wall's fan, by random_up_to(5).
constexpr std::array<int32_t, 6> wall_kinds{76, 26, 3, 20, 61, 61};

}  // namespace

dulvaq2::dulvaq2() { build(constants, {{blade_element, ENEMY::weak}, {own_element, ENEMY::resists}}); }

// Integer thirds: with 7000 hit points the limit is 4666, so hp 4665 and below count.
bool dulvaq2::below_two_thirds() const { return hp < 2 * max_hp / 3; }

bool dulvaq2::below_one_third() const { return hp < max_hp / 3; }

void dulvaq2::think(deer& player) {
  start_dying_when_beaten();
  // Runs 0..100 and back to 0; draw turns by anim_counter·2π/100, so 100 and 0 show the same
  // angle.
  anim_counter = anim_counter == last_turn ? 0 : anim_counter + 1;
  switch (state) {
    case 0: bob_and_decide(player); break;
    case 2: aimed_volleys(player); break;
    case 3: falling_curtain(); break;
    case 4: spiral_fans(player); break;
    case 5: sweep(player); break;
    case 10: die(); break;
    default: break;
  }
}

void dulvaq2::fire_curtain(int32_t at_x, int32_t at_y) {
  fire_shot(static_cast<int32_t>(power * 1.5), at_x, at_y, 1.0, curtain_kind);
}

void dulvaq2::bob_and_decide(const UNIT& player) {
  const int32_t n = ++state_timer;
  bob(*this, body, n);
  if (n == decision_frame) {
    decide(player);
  } else if (n >= bob_length) {
    state_timer = 0;
  }
}

void dulvaq2::decide(const UNIT& player) {
  image = sheet_cell(body, 1);
  if (below_one_third()) {
    move(0, -last_phase_rise);
    show_portrait_cutin(portrait);
    state = 5;
    state_timer = 0;
    return;
  }
  // r up to 24 keeps the bob with a curtain row, 25–49 gives the volleys, 50–74 the falling
  // curtain, and anything higher the spiral.
  const int32_t r = random_up_to(100);
  if (r <= 24) {
    fire_curtain(x + 50, y - 100);
    fire_curtain(x + 100, y - 100);
    fire_curtain(x, y - 100);
    fire_curtain(x + 150, y - 100);
    if (below_two_thirds()) {
      const double aim = aim_at(player);
      // Sixteen stars π/8 apart make a full ring whose first star points at the player.
      for (int32_t i = 0; i < 16; ++i) {
        fire_shot_mode(power, centre_x(*this) - 10, centre_y(*this) - 10, aim + i * pi / 8,
                       star_kind, 3);
      }
    }
    return;  // the bob goes on
  }
  // These begin 50 px below the bob's top and end by rising back.
  state = r <= 49 ? 2 : r <= 74 ? 3 : 4;
  state_timer = 0;
}

void dulvaq2::aimed_volleys(const UNIT& player) {
  const int32_t n = ++state_timer;
  // Frames 1, 21, …, 161 give nine volleys, with the curtain rows joining the third, sixth and
  // ninth.
  if (n <= 180 && (n - 1) % 20 == 0) {
    play_effect(volley_sound);
    const double aim = aim_at(player);
    const int32_t at_x = centre_x(*this) - 10;
    const int32_t at_y = centre_y(*this) - 10;
    fire_shot_mode(power, at_x, at_y, aim, star_kind, 4);
    if (below_two_thirds()) {
      fire_shot_mode(power, at_x, at_y, aim - pi / 6, star_kind, 4);
      fire_shot_mode(power, at_x, at_y, aim + pi / 6, star_kind, 4);
    }
    if (n == 41 || n == 101 || n == 161) {
      for (const int32_t column : curtain_columns) fire_curtain(column, y - 200);
    }
  }
  if (n >= 181 && n <= 190) bob_up(*this);
  if (n == 200) {
    state = 0;
    state_timer = 0;
  }
}

void dulvaq2::falling_curtain() {
  const int32_t n = ++state_timer;
  if (n == 1) param_a = random_up_to(30);
  // Frames 1, 16, …, 121 give nine drops, k = 0 to 8, each 135 px (85 px above two thirds) further
  // left; at k = 8 the pair lands at x − 680 and x − 730, less the draw.
  if (n <= 121 && (n - 1) % 15 == 0) {
    const int32_t k = (n - 1) / 15;
    play_effect(volley_sound);
    if (below_two_thirds()) {
      fire_curtain(x + 400 - 135 * k - param_a, y - 200);
      fire_curtain(x + 350 - 135 * k - param_a, y - 200);
    } else {
      fire_curtain(x + 400 - 85 * k - param_a, y - 200);
    }
  }
  if (n >= 131 && n <= 140) bob_up(*this);
  if (n == 150) {
    state = 0;
    state_timer = 0;
  }
}

void dulvaq2::spiral_fans(const UNIT& player) {
  const int32_t n = ++state_timer;
  if (n == 1) {
    play_effect(spiral_sound);
    // The player's offset is kept from frame 1 only, so the fan turns from that aim and does not
    // follow the player.
    param_a = centre_x(player) - centre_x(*this);
    param_b = centre_y(player) - centre_y(*this);
  }
  // Frames 1, 13, …, 229 give twenty volleys of eleven stars π/8 apart, spanning 5π/8 either side
  // of base.
  if (n - 1 < 240 && (n - 1) % 12 == 0) {
    // Each volley turns the fan by a tenth of a turn.
    const double base = std::atan2(param_b, param_a) + ((n - 1) / 3.0) * pi / 20;
    const int32_t at_x = centre_x(*this) - 10;
    const int32_t at_y = centre_y(*this) - 10;
    fire_shot_mode(power, at_x, at_y, base, star_kind, 2);
    for (int32_t i = 1; i <= 5; ++i) {
      fire_shot_mode(power, at_x, at_y, base + i * pi / 8, star_kind, 2);
      fire_shot_mode(power, at_x, at_y, base - i * pi / 8, star_kind, 2);
    }
  }
  if (n >= 301 && n <= 310) bob_up(*this);
  if (n == 330) {
    state = 0;
    state_timer = 0;
  }
}

void dulvaq2::sweep(const UNIT& player) {
  param_a = 0;
  // A ±5 px move that reports a wall is the only thing that turns it, changes the background and
  // fires the fan.
  if (move(10 * facing - 5, 0) == 1) {
    param_a = 1;
    facing = 1 - facing;
    const int32_t background = random_up_to(11) + 1;
    if (current_stage != nullptr) current_stage->set_background(background);
    param_a = centre_x(player) - centre_x(*this);
    param_b = centre_y(player) - centre_y(*this);
    const double aim = std::atan2(param_b, param_a);
    const int32_t kind = wall_kinds[static_cast<std::size_t>(random_up_to(5))];
    // A fan from 0 to five thirds of the aim's angle, not a ring.
    for (int32_t i = 0; i <= 5; ++i) {
      // Example: an aim of π/2, player straight below, gives 0, π/6, π/3, π/2, 2π/3 and 5π/6; an
      // aim of 0 stacks all six at 0.
      const double angle = i * aim / 3;
      // These two kinds take a firing mode from a point 15 px up and left of the centre; the
      // others fire from 50 px up and left without one.
      if (kind == 20 || kind == star_kind) {
        fire_shot_mode(power, centre_x(*this) - 15, centre_y(*this) - 15, angle, kind, 3);
      } else {
        fire_shot(power, centre_x(*this) - 50, centre_y(*this) - 50, angle, kind);
      }
    }
  }
  // Timers 0, 30, …, 300 fire, eleven rings per 321-frame cycle, each of 30 needles π/15 apart,
  // turned a further π/64 every 30 timer steps.
  if (state_timer % 30 == 0) {
    for (int32_t i = 0; i < 30; ++i) {
      fire_shot(power, centre_x(*this) - 15, centre_y(*this) - 115,
                i * pi / 15 + state_timer * pi / 1920, needle_kind);
    }
  }
  state_timer = state_timer >= sweep_cycle_end ? 0 : state_timer + 1;
}

void dulvaq2::die() {
  const int32_t n = ++state_timer;
  if (n == 1) {
    play_death_sound();
    contact_shot_off();
  }
  // Frames 1–28 alternate cells 0 and 1, frames 29–48 show explosion cells 0–4 for four frames
  // each, and frame 49 clears alive.
  if (n <= 28) image = sheet_cell(body, (n - 1) % 2);
  if (n == 29) play_effect(explosion_sound);
  if (n >= 29 && n <= 48) image = sheet_cell(explosion, (n - 29) / 4);
  if (n == 49) alive = 0;
}

void dulvaq2::draw() {
  // The body shows only while blink % 4 is 0 or 1; the call below and the shots draw on every
  // frame.
  if (blink % 4 < 2) {
    if (below_one_third()) {
      set_draw_brightness(255, 100, 100);
      draw_world_image_rotated_alpha(centre_x(*this), centre_y(*this), 1.0,
                                     anim_counter * two_pi / 100, image, 250);
      set_draw_brightness(255, 255, 255);
    } else if (below_two_thirds()) {
      set_draw_brightness(255, 100, 100);
      draw_body();
      set_draw_brightness(255, 255, 255);
    } else {
      draw_body();
    }
  }
  Czanzou::draw(110);
  draw_shots();
}
