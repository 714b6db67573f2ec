/*
 * Holds the player's whole progress and per-mode setup. reset starts a fresh game, and set_mode
 * starts a mode by rebuilding HP and mana maxima from the skill flags and rearming the slot
 * cooldowns. mode_slots picks the current mode's slot array, and select_first_slot, next_slot and
 * get_equipped_weapon all read through it. The toggle and find helpers take an explicit array, so
 * they can edit any mode's loadout. count_stars derives spendable stars from the result grid and
 * the star tables, minus the prices of the weapons owned.
 */
#include "actors/deer.h"

#include <algorithm>
#include <cstddef>

#include "core/input.h"
#include "core/texts.h"

namespace {

constexpr int32_t base_maximum = 120;
constexpr int32_t first_up_maximum = 150;
constexpr int32_t further_up_step = 30;
// reset fills every slot's total with this; set_mode later replaces it with 1, or with
// slow_start_frames for the listed weapons.
constexpr int32_t no_cooldown_total = 99999;
constexpr int32_t holy_brave_frames = 2100;
// A weapon_price result equal to this costs nothing in count_stars.
constexpr int32_t not_sold = 100;
// Normal weapons that start every stage unusable for five seconds.
constexpr std::array<int32_t, 3> slow_start_weapons{17, 18, 19};
constexpr int32_t slow_start_frames = 300;

}  // namespace

deer::deer() { reset(); }

void deer::reset() {
  set_shot_slots(shot_slot_count);
  vspeed = 0;
  width = 30;
  height = 30;
  blink = 0;
  alive = 1;
  hp = max_hp = base_maximum;
  power = 10;
  x = 0;
  y = 250;
  facing = 1;
  anim_counter = 0;
  state = 0;
  state_timer = 0;

  gauge = 0;
  charged = 0;
  mode = normal_mode;
  ms = max_ms = base_maximum;
  stars = 0;
  action_value = 0.0;
  current_slot = 0;
  weapon_in_use = -1;
  slash_shield = strike_shield = magic_shield = 0;
  barrier_charges = 0;
  holy_brave_timer = 0;
  bullet_clear_timer = 0;
  map_row = map_col = 0;
  stage_no = 0;

  skills.fill(0);
  weapons_owned.fill(0);
  mari_weapons_owned.fill(0);
  flying_weapons_owned.fill(0);
  techniques.fill(0);
  normal_slots.fill(-1);
  flying_slots.fill(-1);
  mari_slots.fill(-1);
  cooldown.fill(0);
  cooldown_total.fill(no_cooldown_total);
  item_stock.fill(0);

  stage_results.fill(0);
  best_times.fill(no_time);
  best_great_times.fill(no_time);
  // After reset, cell 0 holds result 1 and every other cell holds 0.
  stage_results[0] = 1;
}

bool deer::skill_on(int32_t index) const {
  return index >= 0 && index < skill_count && skills[static_cast<std::size_t>(index)] == 1;
}

void deer::set_mode(int32_t new_mode) {
  mode = new_mode;
  bullet_clear_timer = 0;
  alive = 1;
  holy_brave_timer = 0;
  state = 0;
  slash_shield = strike_shield = magic_shield = 0;
  barrier_charges = 0;
  charged = 0;
  gauge = 0;

  // The first skill of the run lifts the base from 120 to 150, and each of the next four adds 30
  // whether or not the first is on. Example for HP: skills 20 and 22 give 150 + 30 = 180, while
  // skill 21 alone gives 120 + 30 = 150.
  auto maximum = [this](int32_t first_skill) {
    int32_t value = skill_on(first_skill) ? first_up_maximum : base_maximum;
    for (int32_t s = first_skill + 1; s <= first_skill + 4; ++s) {
      if (skill_on(s)) value += further_up_step;
    }
    return value;
  };
  hp = max_hp = maximum(skill_hp_up);
  ms = max_ms = maximum(skill_ms_up);

  cooldown.fill(0);
  // Every total becomes 1 in each mode. Only normal mode goes on to give the slow-start weapons
  // 300 frames.
  cooldown_total.fill(1);
  if (mode != normal_mode) return;
  // The cooldown arrays are indexed by slot, so a slow-start weapon in slot 1 blocks slot 1.
  for (std::size_t slot = 0; slot < normal_slots.size(); ++slot) {
    if (std::ranges::find(slow_start_weapons, normal_slots[slot]) !=
        slow_start_weapons.end()) {
      cooldown[slot] = cooldown_total[slot] = slow_start_frames;
    }
  }
}

void deer::prepare_for_stage() {
  blink = 0;
  bullet_clear_timer = 0;
  state_timer = 0;
  vspeed = 0;
  air_jump_used = 1;
  state = 0;
  facing = 1;
  game_input.clear();
}

int32_t deer::get_mode() const { return mode; }

int32_t deer::get_stage_no() const { return stage_no; }

void deer::set_stage_no(int32_t n) { stage_no = n; }

int32_t deer::get_stage_result(int32_t tens, int32_t units) const {
  // Digits outside 0..9 give -1. Otherwise the cell is tens*10+units, so (3, 7) reads cell 37.
  if (tens < 0 || tens > 9 || units < 0 || units > 9) return -1;
  return stage_results[static_cast<std::size_t>(tens * 10 + units)];
}

// Only result 2 pays the cell's clear stars, and only result 4 pays clear plus great. Example:
// cell 17 at result 4 pays 2 + 2 = 4. The prices of every owned normal and Mari weapon are then
// taken off, so the total can go below zero. Flying weapons are not charged.
int32_t deer::count_stars() const {
  int32_t total = 0;
  for (int32_t cell = 0; cell < cell_count; ++cell) {
    const int32_t result = stage_results[static_cast<std::size_t>(cell)];
    const int32_t clear = clear_star_table[cell / 10][cell % 10];
    const int32_t great = great_star_table[cell / 10][cell % 10];
    if (result == 2) total += clear;
    if (result == 4) total += clear + great;
  }
  auto pay_for = [&total](const auto& owned, int32_t price_mode) {
    for (int32_t id = 0; id < static_cast<int32_t>(owned.size()); ++id) {
      if (owned[static_cast<std::size_t>(id)] <= 0) continue;
      const int32_t price = weapon_price(id, price_mode);
      if (price != not_sold) total -= price;
    }
  };
  pay_for(weapons_owned, normal_mode);
  pay_for(mari_weapons_owned, mari_mode);
  return total;
}

void deer::add_stars(int32_t n) { stars += n; }

int32_t deer::get_stars() const { return stars; }

void deer::add_score(int32_t n) {
  // The sum is widened to 64 bits, so a large n cannot overflow before the cap at money_cap. A
  // negative n is not floored.
  const int64_t sum = static_cast<int64_t>(money) + n;
  money = static_cast<int32_t>(std::min<int64_t>(sum, money_cap));
}

void deer::add_item_stock(int32_t item_kind, int32_t n) {
  // An out-of-range kind is ignored. Otherwise the stock is clamped to 0..7, so 6 + 3 gives 7 and
  // 2 - 5 gives 0.
  if (item_kind < 0 || item_kind >= static_cast<int32_t>(item_stock.size())) return;
  int32_t& stock = item_stock[static_cast<std::size_t>(item_kind)];
  stock += n;
  if (stock > item_stock_cap) stock = item_stock_cap;
  if (stock < 0) stock = 0;
}

int32_t deer::get_ms() const { return ms; }

int32_t deer::get_max_ms() const { return max_ms; }

void deer::add_ms(int32_t n) { ms = std::min(ms + n, max_ms); }

int32_t deer::get_gauge() const { return gauge; }

void deer::add_gauge(int32_t n) { gauge = std::min(gauge + n, gauge_full); }

void deer::heal_with_effect(int32_t n) {
  constexpr int32_t heal_sparkle_kind = 98;
  // The sparkle shot of kind 98 is fired from the body's centre before the heal itself.
  fire_shot(n, x + width / 2, y + height / 2, facing, heal_sparkle_kind);
  heal(n);
}

void deer::start_holy_brave() {
  holy_brave_timer = holy_brave_frames;
  gauge = 0;
  // The cut-in freezes the game until it ends, and it only starts after the timer is set and the
  // gauge is emptied.
  show_portrait_cutin(1);
}

int32_t deer::get_holy_brave_timer() const { return holy_brave_timer; }

int32_t deer::has_strike_shield() const { return strike_shield; }

void deer::drop_strike_shield() { strike_shield = 0; }

int32_t deer::has_slash_shield() const { return slash_shield; }

void deer::drop_slash_shield() { slash_shield = 0; }

int32_t deer::has_magic_shield() const { return magic_shield; }

void deer::drop_magic_shield() { magic_shield = 0; }

int32_t deer::get_barrier_charges() const { return barrier_charges; }

void deer::spend_barrier_charge() { --barrier_charges; }

int32_t deer::get_cooldown(int32_t slot) const {
  if (slot < 0 || slot >= slot_count) return 0;
  return cooldown[static_cast<std::size_t>(slot)];
}

int32_t deer::get_cooldown_total(int32_t slot) const {
  if (slot < 0 || slot >= slot_count) return 0;
  return cooldown_total[static_cast<std::size_t>(slot)];
}

void deer::reduce_cooldown(int32_t slot, int32_t frames) {
  if (slot < 0 || slot >= slot_count) return;
  int32_t& left = cooldown[static_cast<std::size_t>(slot)];
  // Floored at zero, so 5 frames left minus 8 gives 0.
  left = std::max(left - frames, 0);
}

int32_t deer::get_current_slot() const { return current_slot; }

// Any mode value other than flying or Mari falls back to the normal slots.
std::array<int32_t, deer::slot_count>& deer::mode_slots() {
  if (mode == flying_mode) return flying_slots;
  if (mode == mari_mode) return mari_slots;
  return normal_slots;
}

const std::array<int32_t, deer::slot_count>& deer::mode_slots() const {
  if (mode == flying_mode) return flying_slots;
  if (mode == mari_mode) return mari_slots;
  return normal_slots;
}

int32_t deer::get_equipped_weapon(int32_t slot) const {
  if (slot < 0 || slot >= slot_count) return -1;
  return mode_slots()[static_cast<std::size_t>(slot)];
}

// Slot 2 counts only with the triple-weapon skill. With no usable slot equipped, current_slot
// becomes -1, which next_slot then leaves alone.
void deer::select_first_slot() {
  const auto& slots = mode_slots();
  if (slots[0] != -1) {
    current_slot = 0;
  } else if (slots[1] != -1) {
    current_slot = 1;
  } else if (slots[2] != -1 && skill_on(skill_triple_weapon)) {
    current_slot = 2;
  } else {
    current_slot = -1;
  }
}

void deer::next_slot() {
  if (current_slot < 0 || current_slot >= slot_count) return;
  const auto& slots = mode_slots();
  if (!skill_on(skill_triple_weapon)) {
    // Two slots: swap when the other one is equipped.
    if (current_slot == 2) return;
    // With two slots, slot 0 swaps to 1 and 1 to 0, but only when the other slot holds a weapon.
    const int32_t other = 1 - current_slot;
    if (slots[static_cast<std::size_t>(other)] != -1) current_slot = other;
    return;
  }
  // Steps forward with wraparound: from slot 2 it tries 0, then 1. If no other slot is equipped,
  // the current one stays.
  for (int32_t step = 1; step < slot_count; ++step) {
    const int32_t candidate = (current_slot + step) % slot_count;
    if (slots[static_cast<std::size_t>(candidate)] != -1) {
      current_slot = candidate;
      return;
    }
  }
}

// Toggling an equipped id empties its slot. Otherwise the id goes into the first empty usable
// slot, and when every usable slot is full nothing changes.
void deer::toggle_weapon(std::array<int32_t, slot_count>& slots, int32_t id) {
  // Without the third slot it is never read or written.
  const int32_t usable = skill_on(skill_triple_weapon) ? 3 : 2;
  for (int32_t s = 0; s < usable; ++s) {
    if (slots[static_cast<std::size_t>(s)] == id) {
      slots[static_cast<std::size_t>(s)] = -1;
      return;
    }
  }
  for (int32_t s = 0; s < usable; ++s) {
    if (slots[static_cast<std::size_t>(s)] == -1) {
      slots[static_cast<std::size_t>(s)] = id;
      return;
    }
  }
}

void deer::toggle_normal_weapon(int32_t id) { toggle_weapon(normal_slots, id); }

void deer::toggle_mari_weapon(int32_t id) { toggle_weapon(mari_slots, id); }

void deer::toggle_flying_weapon(int32_t id) { toggle_weapon(flying_slots, id); }

// Searches all three slots whether or not the triple-weapon skill is on, and returns -1 when the
// id is absent.
int32_t deer::find_weapon_slot(const std::array<int32_t, slot_count>& slots,
                               int32_t id) const {
  for (int32_t s = 0; s < slot_count; ++s) {
    if (slots[static_cast<std::size_t>(s)] == id) return s;
  }
  return -1;
}

int32_t deer::find_normal_weapon_slot(int32_t id) const {
  return find_weapon_slot(normal_slots, id);
}

int32_t deer::find_mari_weapon_slot(int32_t id) const {
  return find_weapon_slot(mari_slots, id);
}

int32_t deer::find_flying_weapon_slot(int32_t id) const {
  return find_weapon_slot(flying_slots, id);
}
