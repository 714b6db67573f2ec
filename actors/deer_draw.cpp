// The player's drawing: the trail, the auras, the wing, the body with its
// accelerate glow, the flying mode's hit indicator and the red death burst.
// The wing, the glow and the burst take random numbers, only under their own
// conditions, so a frame draws the same with or without a window.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "actors/angles.h"
#include "actors/deer.h"
#include "core/draw.h"
#include "core/globals.h"
#include "core/image_catalogue.h"
#include "core/input.h"

namespace {

using angles::pi;
using angles::two_pi;

constexpr int32_t dying_state = 39;
constexpr int32_t trail_alpha = 110;
constexpr int32_t skill_accelerate = 16;
constexpr int32_t skill_wing = 17;

// An aura layer pulses over 60 frames and turns once in `divisor` frames;
// each value is an offset from the frame counter.
struct aura_layer {
  int32_t phase = 0;
  int32_t angle_phase = 0;
  int32_t alpha = 0;
};
using aura_layers = std::array<aura_layer, 3>;

constexpr aura_layers charge_layers{{{10, 10, 50}, {13, 13, 100}, {16, 16, 150}}};
constexpr aura_layers strike_layers{{{0, 0, 110}, {-5, -5, 70}, {-10, -5, 30}}};
constexpr aura_layers slash_layers{{{20, 20, 110}, {15, 15, 70}, {10, 10, 30}}};
constexpr aura_layers magic_layers{{{40, 40, 110}, {35, 35, 70}, {30, 30, 30}}};
constexpr int32_t charge_divisor = 90;
constexpr int32_t shield_divisor = 180;
constexpr int32_t usual_base = 8;
constexpr int32_t barrier_base = 10;  // each further charge one larger

void draw_aura_layer(int32_t cx, int32_t cy, int32_t f, const aura_layer& layer,
                     int32_t divisor, int32_t base, kit_handle image) {
  const double scale = (std::sin(two_pi * (f + layer.phase) / 60) + base) / 9;
  const double angle = two_pi * (f + layer.angle_phase) / divisor;
  draw_world_image_rotated_alpha(cx, cy, scale, angle, image, layer.alpha);
}

void draw_aura(int32_t cx, int32_t cy, int32_t f, const aura_layers& layers, int32_t divisor,
               int32_t base, kit_handle image) {
  for (const aura_layer& layer : layers) draw_aura_layer(cx, cy, f, layer, divisor, base, image);
}

// The charge flickers between its two cells, each layer at its own pace.
void draw_charge_aura(int32_t cx, int32_t cy, int32_t f) {
  const image_group sheet = images("Image\\charge.png");
  const std::array<kit_handle, 3> cells{sheet[((f - 4) / 5) % 2], sheet[((f - 2) / 5) % 2],
                                        sheet[(f / 6) % 2]};
  for (std::size_t i = 0; i < charge_layers.size(); ++i) {
    draw_aura_layer(cx, cy, f, charge_layers[i], charge_divisor, usual_base, cells[i]);
  }
}

void draw_auras(const deer& p, int32_t cx, int32_t cy, int32_t f) {
  const image_group shields = images("Image\\efect57.png");
  const auto shield = [&](const aura_layers& layers, int32_t base, kit_handle image) {
    draw_aura(cx, cy, f, layers, shield_divisor, base, image);
  };
  if (p.charged != 0) draw_charge_aura(cx, cy, f);
  if (p.strike_shield != 0) shield(strike_layers, usual_base, shields[0]);
  if (p.slash_shield != 0) shield(slash_layers, usual_base, shields[1]);
  if (p.magic_shield != 0) shield(magic_layers, usual_base, shields[2]);
  for (int32_t i = 0; i < p.barrier_charges; ++i) {
    shield(strike_layers, barrier_base + i, shields[3]);
  }
  if (p.holy_brave_timer > 0) {
    shield(strike_layers, usual_base, images("Image\\efect18.png")[1]);
  }
}

// Five ever larger pairs of wings flapping about the body's centre, the
// size jittered by one random number a frame.
void draw_wing(int32_t cx, int32_t cy, int32_t facing, int32_t f) {
  const int32_t r = random_up_to(5);
  const kit_handle wing = images("Image\\wing.png");
  const bool right = facing == 1;
  const int32_t pivot_x = right ? 99 : 0;
  constexpr int32_t pivot_y = 42;
  const uint8_t mirror = right ? 0 : 1;
  const double tilt = right ? pi / 8 : -pi / 8;
  const double up = std::sin(two_pi * f / 60) * pi / 8 + tilt;
  const double down = std::sin(-two_pi * f / 60) * pi / 8 + tilt;
  for (int32_t n = 4; n >= 0; --n) {
    const double scale = n * r / 60.0 + 1;
    draw_world_image_rotated_about(cx, cy, pivot_x, pivot_y, scale, up, wing, 20, mirror);
    draw_world_image_rotated_about(cx, cy, pivot_x, pivot_y, scale, down, wing, 20, mirror);
  }
}

bool glowing_state(int32_t state) {
  switch (state) {
    case 0:
    case 1:
    case 4:
    case 5:
    case 8:
    case 9: return true;
    default: return false;
  }
}

// Two green copies of the body, grown on every side by a random amount and
// by twice it; swapped edges mirror them facing left.
void draw_accelerate_glow(const deer& p) {
  const int32_t d = random_up_to(4);
  set_draw_brightness(100, 255, 100);
  for (const int32_t grow : {2 * d, d}) {
    int32_t left = p.x - grow;
    int32_t right = p.x + p.width + grow;
    if (p.facing != 1) std::swap(left, right);
    draw_world_image_stretched_alpha(left, p.y - grow, right, p.y + p.height + grow, p.image, 1,
                                     50);
  }
  set_draw_brightness(255, 255, 255);
}

// The small core that enemy shots must touch in flying mode: cells 0, 1, 2, 1.
void draw_hit_indicator(int32_t cx, int32_t cy, int32_t f) {
  const int32_t step = (f / 5) % 4;
  const int32_t cell = step == 3 ? 1 : step;
  draw_world_image_alpha(cx - 4, cy - 4, 0, images("Image\\senseihit.png")[cell], 150);
}

// 300 red dots scattered ever wider and fainter over the dying frames. Each
// dot takes its angle, then its horizontal radius, then its vertical one.
void draw_red_burst(int32_t cx, int32_t cy, int32_t t) {
  constexpr int32_t dots = 300;
  const kit_handle dot = images("Image\\reddot.png");
  const int32_t alpha = std::max(0, 255 - 2 * t);
  for (int32_t i = 0; i < dots; ++i) {
    const double a = random_up_to(400) * pi / 200;
    const auto dx = static_cast<int32_t>(5 * std::sqrt(random_up_to(10 * t)) * std::cos(a));
    const auto dy = static_cast<int32_t>(5 * std::sqrt(random_up_to(10 * t)) * std::sin(a));
    draw_world_image_alpha(cx + dx, cy + dy, 0, dot, alpha);
  }
}

}  // namespace

void deer::draw() {
  constexpr int32_t red_burst_variant = 6;
  const int32_t f = frame_counter;
  const int32_t cx = x + width / 2;
  const int32_t cy = y + height / 2;

  set_draw_brightness(100, 100, 255);
  Czanzou::draw(trail_alpha);
  set_draw_brightness(255, 255, 255);

  if (state != dying_state) {
    draw_auras(*this, cx, cy, f);
    if ((state == 0 || state == 5) && game_input.jump && skill_on(skill_wing) && vspeed <= 0 &&
        !game_input.action && !grounded) {
      draw_wing(cx, cy, facing, f);
    }
  }

  draw_body();
  if (skill_on(skill_accelerate) && game_input.action && glowing_state(state)) {
    draw_accelerate_glow(*this);
  }

  if (mode == flying_mode && hp > 0) draw_hit_indicator(cx, cy, f);
  if (state == dying_state && anim_counter == red_burst_variant) {
    draw_red_burst(cx, cy, state_timer);
  }
}
