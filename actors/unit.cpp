/*
 * Base behaviour shared by every unit: drawing the body and its shots, handing out shot slots, the
 * elliptical touch test, healing and the per-frame countdowns of a unit that steps itself. Shots
 * live in the array sized by set_shot_slots. A slot is free while its kind is shot::free_kind, and
 * fire_shot claims the lowest free one, so a caller must keep the returned index to reach that
 * shot later through shot_at.
 */
#include "actors/unit.h"

#include <cstddef>

#include "core/draw.h"

UNIT::UNIT() = default;

void UNIT::update() {}

void UNIT::reset() {}

void UNIT::draw() {
  draw_body();
  draw_shots();
}

void UNIT::draw_shots() {
  for (const shot& s : shots) {
    if (s.kind != shot::free_kind) s.draw();
  }
}

void UNIT::draw_body() const {
  // Two frames on, two off while invulnerable.
  if (blink % 4 >= 2) return;
  if (facing == 1) {
    draw_world_image(x, y, image, 1);
  } else {
    draw_world_image_mirrored_right(x, y, image, width);
  }
}

void UNIT::set_shot_slots(int32_t n) {
  // A negative count becomes zero, so shots ends up empty and fire_shot then returns -1 at once.
  if (n < 0) n = 0;
  shot_slots = n;
  shots.resize(static_cast<std::size_t>(n));
}

int32_t UNIT::fire_shot(int32_t shot_power, int32_t at_x, int32_t at_y,
                        double shot_angle, int32_t shot_kind) {
  if (shot_slots < 1) return -1;
  for (int32_t i = 0; i < shot_slots; ++i) {
    shot& s = shots[static_cast<std::size_t>(i)];
    if (s.kind != shot::free_kind) continue;
    // The slot is reset before the new values are written, so the reset cannot undo them.
    s.reset();
    s.power = shot_power;
    s.x = at_x;
    s.y = at_y;
    s.set_angle(shot_angle);
    s.kind = shot_kind;
    return i;
  }
  return -1;
}

int32_t UNIT::fire_shot_mode(int32_t shot_power, int32_t at_x, int32_t at_y,
                             double shot_angle, int32_t shot_kind,
                             int32_t shot_mode) {
  // mode is written only when fire_shot found a slot; a -1 index passes straight through to the
  // caller.
  const int32_t index = fire_shot(shot_power, at_x, at_y, shot_angle, shot_kind);
  if (index >= 0) shots[static_cast<std::size_t>(index)].mode = shot_mode;
  return index;
}

shot* UNIT::shot_at(int32_t index) {
  if (index < 0 || index >= static_cast<int32_t>(shots.size())) return nullptr;
  return &shots[static_cast<std::size_t>(index)];
}

const shot* UNIT::shot_at(int32_t index) const {
  if (index < 0 || index >= static_cast<int32_t>(shots.size())) return nullptr;
  return &shots[static_cast<std::size_t>(index)];
}

// The half-sums of the sizes act as the radii of an ellipse around the gap between centres. Bodies
// 20 and 10 wide give a = 15; centres 12 apart and level give 144/225 = 0.64, a touch, while 15
// apart gives exactly 1, no touch.
int32_t UNIT::overlaps(const UNIT& other) const {
  const int32_t a = (width + other.width) / 2;
  const int32_t b = (height + other.height) / 2;
  const int32_t dx = (other.x + other.width / 2) - (x + width / 2);
  const int32_t dy = (other.y + other.height / 2) - (y + height / 2);
  const double ex = static_cast<double>(dx) * dx / (static_cast<double>(a) * a);
  const double ey = static_cast<double>(dy) * dy / (static_cast<double>(b) * b);
  return ex + ey < 1.0 ? 1 : 0;
}

void UNIT::heal(int32_t amount) {
  // Only the top is capped; a negative amount can take hp below zero.
  hp += amount;
  if (hp > max_hp) hp = max_hp;
}

kit_handle UNIT::get_image() const { return image; }

int32_t UNIT::is_grounded() const { return grounded; }

void UNIT::set_anim_counter(int32_t n) { anim_counter = n; }

int32_t UNIT::get_anim_counter() const { return anim_counter; }

void UNIT::advance_frame() {
  // blink and stun each count down by one a frame and stop at zero.
  if (blink > 0) --blink;
  if (stun > 0) --stun;
  // A stunned unit stands still, unless it is already beaten.
  if (stun < 1 || hp < 1) {
    apply_gravity();
    update();
  }
}
