/*
 * The shared base of every enemy kind: reset puts the per-life fields back and re-arms shot 0 as
 * the contact box; tick counts blink and stun down, runs the class's think and gravity, and keeps
 * the contact box on the body; the rest record hits, read and write affinities, and carry a rider
 * on a platform.
 */
#include "actors/enemy.h"

#include <cstddef>

#include "actors/deer.h"
#include "core/draw.h"

// Every element starts at normal until set_affinity changes it.
ENEMY::ENEMY() { affinity.fill(normal); }

void ENEMY::reset() {
  x = 0;
  y = 0;
  facing = 0;
  anim_counter = 0;
  state = 0;
  state_timer = 0;
  vspeed = 0;
  blink = 0;
  stun = 0;
  scratch = 0;
  param_a = 0;
  param_b = 0;
  hp = max_hp;
  for (shot& s : shots) s.reset();
  // Reset re-arms the box at the enemy's power with blink 60, and gives it the body's element.
  if (has_contact_shot == 1 && !shots.empty()) {
    arm_contact_shot(power, 60);
    shots[0].element = element;
  }
}

void ENEMY::draw() {
  // The trail is drawn first so that the body lies over it.
  Czanzou::draw(110);
  draw_body();
}

void ENEMY::think(deer&) {}

void ENEMY::tick(deer& player) {
  Czanzou::clear();
  if (blink > 0) --blink;
  if (stun > 0) --stun;
  // A stunned enemy neither thinks nor falls, unless it is already beaten.
  if (stun < 1 || hp < 1) {
    think(player);
    if (flying != 1) apply_gravity();
  }
  // While the enemy is alive, the contact box is switched on and moved to the body each tick.
  if (has_contact_shot == 1 && hp > 0 && !shots.empty()) {
    shot& contact = shots[0];
    contact.active = 1;
    contact.x = x;
    contact.y = y;
  }
}

void ENEMY::on_hit() {}

void ENEMY::arm_contact_shot(int32_t contact_power, int32_t contact_blink) {
  if (shots.empty()) return;
  shot& contact = shots[0];
  contact.kind = shot::contact_kind;
  contact.width = width;
  contact.height = height;
  contact.active = 1;
  contact.power = contact_power;
  contact.blink = contact_blink;
  contact.stun = 0;
  contact.x = x;
  contact.y = y;
}

void ENEMY::set_hp_and_power(int32_t new_hp, int32_t new_power) {
  max_hp = new_hp;
  hp = new_hp;
  power = new_power;
}

void ENEMY::set_params(int32_t a, int32_t b) {
  param_a = a;
  param_b = b;
}

void ENEMY::record_hit(int32_t damage, int32_t hit_element) {
  last_hit_damage = damage;
  last_hit_element = hit_element;
}

int32_t ENEMY::is_rideable() const { return rideable; }

int32_t ENEMY::carry_rider(UNIT& rider) const {
  if (rider.alive != 1) return 0;
  // Where the platform stood before this frame's displacement.
  const int32_t old_x = x - carry_dx;
  const int32_t old_y = y - carry_dy;
  const bool spans = rider.x + rider.width - 1 >= old_x && rider.x < old_x + width;
  const bool on_top = rider.y + rider.height == old_y;
  if (!spans || !on_top || rider.is_grounded() != 1) return 0;
  rider.move(carry_dx, 0);
  rider.move(0, carry_dy);
  return 1;
}

int32_t ENEMY::get_affinity(int32_t attack_element) const {
  if (attack_element < 0 || attack_element >= affinity_count) return normal;
  return affinity[static_cast<std::size_t>(attack_element)];
}

void ENEMY::set_affinity(int32_t attack_element, int32_t value) {
  if (attack_element < 0 || attack_element >= affinity_count) return;
  affinity[static_cast<std::size_t>(attack_element)] = value;
}
