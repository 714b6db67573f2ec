// Normal-mode mana weapons: the weapon table, the readiness and start rules,
// the dispatch of state 6 and the steps the weapon frames share.
#include <array>
#include <cmath>
#include <cstddef>

#include "actors/deer.h"
#include "actors/deer_arsenal.h"
#include "core/image_catalogue.h"
#include "core/input.h"

using namespace arsenal;

namespace {

struct normal_weapon {
  int32_t cost = 0;          // MS
  int32_t economy_cost = 0;  // MS with the economy skill (Aegis: with the first HP-up skill)
  int32_t cooldown = 0;      // frames
};

constexpr std::array<normal_weapon, normal_weapon_count> normal_weapons{{
    {5, 0, 150},      // knife, per throw
    {15, 10, 170},    // iron ball
    {10, 5, 200},     // wood chip
    {5, 0, 600},      // life stone
    {20, 15, 300},    // boomerang
    {15, 10, 130},    // light sword
    {10, 5, 800},     // strike shield
    {10, 5, 800},     // slash shield
    {15, 10, 800},    // magic shield
    {20, 15, 350},    // star bow
    {6, 1, 150},      // gleam, per swing
    {20, 15, 230},    // sonic spear
    {20, 15, 230},    // tonfa
    {20, 15, 300},    // flying knife
    {30, 25, 600},    // Thor hammer
    {20, 15, 550},    // stroll saw, per throw
    {15, 10, 500},    // energy rapier, per thrust
    {45, 40, 300},    // Gram
    {45, 40, 300},    // Yagrush
    {45, 40, 300},    // Rune
    {60, 55, 2000},   // Aegis
    {60, 55, 1000},   // Eden
}};

constexpr int32_t shotgun_cooldown = 280;
constexpr int32_t shadowless_cut_cooldown = 250;
constexpr int32_t gleam_heal_timer = 100;

bool known_weapon(int32_t weapon) { return weapon >= 0 && weapon < normal_weapon_count; }

const normal_weapon& rule_of(int32_t weapon) {
  return normal_weapons[static_cast<std::size_t>(weapon)];
}

// These pay and set their cooldown at every throw in their own frames.
bool pays_per_throw(int32_t weapon) {
  return weapon == knife || weapon == stroll_saw || weapon == energy_rapier;
}

// These act on the mark of a start from a dash.
bool keeps_dash_mark(int32_t weapon) {
  return weapon == sonic_spear || weapon == tonfa || weapon == gram;
}

}  // namespace

bool deer::technique_on(int32_t index) const {
  return index >= 0 && index < static_cast<int32_t>(techniques.size()) &&
         techniques[static_cast<std::size_t>(index)] == 1;
}

int32_t deer::normal_weapon_cost(int32_t weapon) const {
  const normal_weapon& rule = rule_of(weapon);
  const int32_t discount_skill = weapon == aegis ? skill_hp_up : skill_economy;
  return skill_on(discount_skill) ? rule.economy_cost : rule.cost;
}

bool deer::slot_is_ready(int32_t slot) const {
  if (slot < 0 || slot >= slot_count) return false;
  const auto k = static_cast<std::size_t>(slot);
  return cooldown[k] == 0 && cooldown_total[k] != 0;
}

bool deer::can_use_normal_weapon(int32_t slot) const {
  if (!slot_is_ready(slot)) return false;
  const int32_t weapon = normal_slots[static_cast<std::size_t>(slot)];
  return known_weapon(weapon) && ms >= normal_weapon_cost(weapon);
}

int32_t deer::start_normal_weapon() {
  if (current_slot < 0 || !can_use_normal_weapon(current_slot)) return -1;
  const int32_t weapon = normal_slots[static_cast<std::size_t>(current_slot)];
  state = weapon_state;
  state_timer = 0;
  const bool from_dash = anim_counter == from_dash_mark;
  anim_counter = keeps_dash_mark(weapon) && from_dash ? from_dash_mark : 0;
  int32_t frames = rule_of(weapon).cooldown;
  switch (weapon) {
    case knife:
    case stroll_saw:
    case energy_rapier:
      // Their queue of presses starts empty.
      action_value = 0;
      break;
    case iron_ball:
      if (technique_on(technique::shotgun) && game_input.up) {
        frames = shotgun_cooldown;
        anim_counter = 1;
      }
      break;
    case light_sword:
      if (technique_on(technique::shadowless_cut) && game_input.up) {
        frames = shadowless_cut_cooldown;
        anim_counter = 1;
      }
      break;
    case star_bow:
      if (game_input.up) {
        anim_counter = 1;
      } else if (game_input.down && technique_on(technique::light_arrow)) {
        anim_counter = 2;
      }
      break;
    case gleam:
      if (technique_on(technique::heal) && game_input.up) {
        // The heal leaves the slot unusable until the next stage visit.
        state_timer = gleam_heal_timer;
        frames = 0;
      }
      break;
    case flying_knife:
      if (technique_on(technique::swallow) && game_input.up) anim_counter = 1;
      break;
    default:
      break;
  }
  if (!pays_per_throw(weapon)) {
    ms -= normal_weapon_cost(weapon);
    set_slot_cooldown(frames);
  }
  return weapon;
}

void deer::run_normal_weapon() {
  switch (weapon_in_use) {
    case knife: knife_frame(); break;
    case iron_ball: iron_ball_frame(); break;
    case wood_chip: wood_chip_frame(); break;
    case life_stone: life_stone_frame(); break;
    case boomerang: boomerang_frame(); break;
    case light_sword: light_sword_frame(); break;
    case arsenal::strike_shield:
    case arsenal::slash_shield:
    case arsenal::magic_shield:
    case aegis: shield_frame(); break;
    case star_bow: star_bow_frame(); break;
    case gleam: gleam_frame(); break;
    case sonic_spear: sonic_spear_frame(); break;
    case tonfa: tonfa_frame(); break;
    case flying_knife: flying_knife_frame(); break;
    case thor_hammer: thor_hammer_frame(); break;
    case stroll_saw: stroll_saw_frame(); break;
    case energy_rapier: energy_rapier_frame(); break;
    case gram: gram_frame(); break;
    case yagrush: yagrush_frame(); break;
    case rune:
    case eden: pillar_frame(weapon_in_use); break;
    default: break;
  }
}

bool deer::slot_holds(int32_t weapon) const { return get_equipped_weapon(current_slot) == weapon; }

void deer::set_slot_cooldown(int32_t frames) {
  if (current_slot < 0 || current_slot >= slot_count) return;
  const auto k = static_cast<std::size_t>(current_slot);
  cooldown[k] = cooldown_total[k] = frames;
}

// A throw of a weapon that pays per throw. A press queued earlier may no
// longer be covered; then nothing is paid and the combo ends.
bool deer::pay_throw(int32_t weapon) {
  const int32_t cost = normal_weapon_cost(weapon);
  if (ms < cost) return false;
  ms -= cost;
  set_slot_cooldown(rule_of(weapon).cooldown);
  return true;
}

// A further press of the use button for the weapon running, paid for later.
bool deer::press_queued(int32_t weapon) const {
  return game_input.mana_weapon_use_pressed && slot_holds(weapon) &&
         ms >= normal_weapon_cost(weapon);
}

void deer::air_steer(bool turning) {
  if (grounded) return;
  if (game_input.right) {
    if (turning) facing = 1;
    move(4, 0);
  }
  if (game_input.left) {
    if (turning) facing = 0;
    move(-4, 0);
  }
}

void deer::end_weapon() {
  anim_counter = 0;
  action_value = 0;
  state_timer = 0;
  state = 0;
  image = images("Image\\ulvaq01.png")[0];
}

void deer::swing_cell(int32_t cell) { image = images("Image\\ulvaq02.png")[cell]; }

void deer::spin_cell(int32_t n) { image = images("Image\\ulvaq03.png")[1 + n % 8]; }

// The shot a weapon fired and keeps at its index, while that slot still
// holds it: an index of -1 (no slot was free) gives none, and so does a
// slot the shot has left and another shot has taken.
shot* deer::own_shot(double index, int32_t kind) {
  shot* s = shot_at(static_cast<int32_t>(index));
  return s != nullptr && s->kind == kind ? s : nullptr;
}

// On a circle about the body's centre, its radius widened by half the body.
void deer::place_on_circle(shot* s, double theta, int32_t radius) {
  if (s == nullptr) return;
  s->place_at(std::cos(theta) * (width / 2 + radius) + x + width / 2 - radius,
              std::sin(theta) * (height / 2 + radius) + y + height / 2 - radius);
}
