/*
 * Runs the shared part of each stage frame and keeps the stage's tables. update fades the
 * overlays, clears modal_flag and derives the clock. It then lets the concrete stage place enemies
 * and run its script, steps enemies with their shots and hits, carries riders, steps effects and
 * objects, and counts down timers. Enemy slots hold pointers into the stage's own enemy arrays;
 * spawn_enemy fills them and reuses a slot once its enemy is no longer alive.
 */
#include "core/stage.h"

#include <algorithm>
#include <cstring>

#include "actors/deer.h"
#include "actors/enemy.h"
#include "core/draw.h"
#include "core/globals.h"
#include "core/image_catalogue.h"
#include "core/input.h"
#include "core/texts.h"

namespace {

constexpr int32_t frames_per_wrap = 60000;
constexpr int32_t overlay_step = 2;
constexpr int32_t gauge_hold = 30;  // the gauge of a living enemy stays up here

// Fades an overlay towards its request: in while the request is 1, else out.
void step_overlay(int32_t& request, int32_t& alpha) {
  // Any request other than 1 becomes -1 and fades out. Steps of 2 from 0 land exactly on 200 and
  // on 0.
  if (request == 1) {
    if (alpha < STAGE::overlay_max) alpha += overlay_step;
  } else {
    request = -1;
    if (alpha > 0) alpha -= overlay_step;
  }
}

}  // namespace

// ---- doors ----

void door::set(int32_t at_x, int32_t at_y, int32_t to_x, int32_t to_y, int32_t to_stage) {
  x = at_x;
  y = at_y;
  target_x = to_x;
  target_y = to_y;
  target_stage = to_stage;
  active = 1;
  kind = 0;
}

int32_t door::can_enter(const UNIT& player) const {
  // The player must stand with feet on the door's bottom edge and lie strictly within x - 20 to x
  // + 70: for a door at x 100, the player's x must be above 80 and the right edge below 170.
  return active == 1 && player.state == 1 && x - 20 < player.x &&
         player.x + player.width < x + 70 && player.y + player.height == y + size &&
         game_input.up_pressed != 0;
}

void door::draw() const {
  if (active == 1) draw_world_image(x, y, images("Image\\door.png"), 1);
}

// ---- construction and the stage's own operations ----

STAGE::STAGE() {
  // Each object entry starts out pointing at the built-in item of the same index.
  for (int32_t i = 0; i < object_count; ++i) objects[i] = &items[i];
}

STAGE::~STAGE() = default;

void STAGE::script(deer& /*player*/) {}
void STAGE::draw_extra() {}
void STAGE::place_enemies() {}
void STAGE::build() {}

// ---- enemy slots ----

void STAGE::set_enemy_slots(int32_t n) {
  // Negative counts become 0; growing keeps the pointers already held and adds null slots.
  enemy_slot_count = std::max(n, 0);
  enemy_slots.resize(static_cast<std::size_t>(enemy_slot_count), nullptr);
}

ENEMY* STAGE::slot(int32_t i) const {
  if (i < 0 || i >= static_cast<int32_t>(enemy_slots.size())) return nullptr;
  return enemy_slots[static_cast<std::size_t>(i)];
}

OBJECT* STAGE::object_at(int32_t i) const {
  if (i < 0 || i >= object_count) return nullptr;
  return objects[static_cast<std::size_t>(i)];
}

int32_t STAGE::doors_in_use() const { return std::clamp(door_count, 0, door_capacity); }

// Placements run every frame in many stages, so nothing is allocated here.
int32_t STAGE::spawn_enemy(enemy_array_ref enemies, int32_t at_x, int32_t at_y, int32_t facing) {
  const int32_t slots = static_cast<int32_t>(enemy_slots.size());
  // Only the first enemy_slot_count elements are ever placed.
  const int32_t walk = std::min(enemies.length(), enemy_slot_count);
  // A dead element still held by another slot is skipped, so no enemy sits in two slots; the one
  // held in slot i may be placed there again.
  const auto held_elsewhere = [&](const ENEMY* e, int32_t i) {
    for (int32_t k = 0; k < slots; ++k) {
      if (k != i && slot(k) == e) return true;
    }
    return false;
  };
  for (int32_t i = 0; i < slots; ++i) {
    // An empty slot counts as free; so does one whose enemy is not alive.
    const ENEMY* held = slot(i);
    if (held != nullptr && held->alive != 0) continue;
    for (int32_t j = 0; j < walk; ++j) {
      ENEMY& e = enemies[j];
      if (e.alive != 0 || held_elsewhere(&e, i)) continue;
      enemy_slots[static_cast<std::size_t>(i)] = &e;
      // reset runs before x, y and facing are set, so it cannot undo them.
      e.reset();
      e.x = at_x;
      e.y = at_y;
      e.facing = facing;
      e.alive = 1;
      ++spawn_count;
      return j;
    }
  }
  return -1;
}

// ---- the stage frame ----

void STAGE::update(deer& player) {
  step_overlays();
  modal_flag = 0;
  // Two wraps at frame 3000 give 2 * 60000 + 3000 = 123000; anything past 215999 is held there.
  clock = std::min(clock_wraps * frames_per_wrap + frame_counter, max_clock);
  place_enemies();
  script(player);
  // Each frame of the timer clears enemy shots again.
  if (player.bullet_clear_timer > 0) {
    --player.bullet_clear_timer;
    clear_enemy_shots();
  }
  step_enemies(player);
  carry_riders(player);
  for (hiteffect& effect : effects) {
    if (effect.kind > 0) effect.update();
  }
  step_objects(player);
  if (player_hit_timer > 0) --player_hit_timer;
  step_gauge_timer();
}

void STAGE::step_overlays() {
  step_overlay(darken_request, darken_alpha);
  step_overlay(redden_request, redden_alpha);
}

void STAGE::step_enemies(deer& player) {
  for (int32_t i = 0; i < static_cast<int32_t>(enemy_slots.size()); ++i) {
    ENEMY* e = slot(i);
    if (e == nullptr || e->alive != 1) continue;
    e->tick(player);
    // A stunned enemy's shots stand still but still take part in hit resolution below.
    if (e->stun < 1) {
      for (shot& s : e->shots) s.update();
    }
    resolve_player_shots(player, *e, effects);
    resolve_enemy_shots(*e, player, effects);
  }
}

// The lowest rideable slot that takes a rider carries it. Only the rider
// must be alive: a platform that died this frame still hands over its
// last displacement.
void STAGE::carry_riders(deer& player) {
  const int32_t slots = static_cast<int32_t>(enemy_slots.size());
  const auto is_platform = [](const ENEMY* e) { return e != nullptr && e->rideable != 0; };
  for (int32_t j = 0; j < slots; ++j) {
    if (is_platform(slot(j)) && slot(j)->carry_rider(player)) break;
  }
  // Then each enemy is offered to every other platform slot, stopping at the first that carries
  // it.
  for (int32_t i = 0; i < slots; ++i) {
    ENEMY* rider = slot(i);
    if (rider == nullptr) continue;
    for (int32_t j = 0; j < slots; ++j) {
      if (j == i || !is_platform(slot(j))) continue;
      if (slot(j)->carry_rider(*rider)) break;
    }
  }
}

void STAGE::step_objects(deer& player) {
  for (int32_t i = 0; i < object_count; ++i) {
    OBJECT* object = object_at(i);
    if (object == nullptr || object->active == 0) continue;
    const int32_t result = object->update(player);
    if (result == OBJECT::update_pickup) show_pickup(*object);
    if (result == OBJECT::update_modal) modal_flag = 1;
  }
}

// With all ten lines busy the message is dropped; the pickup stands.
void STAGE::show_pickup(const OBJECT& object) {
  for (pickupmessage& message : pickup_messages) {
    // The first free line is taken and its age restarted.
    if (message.kind != -1) continue;
    message.kind = object.kind;
    message.amount = object.amount;
    message.age = 0;
    return;
  }
}

// The gauge of a living enemy holds at 30; after it has gone, 30 more frames.
void STAGE::step_gauge_timer() {
  // With a timer of 60, say: while the enemy lives, the timer falls to 30 and stays there. Once
  // the enemy is gone, it drops to 30 at once and then runs out over 30 more frames.
  if (enemy_gauge_timer <= 0) return;
  const bool alive = last_hit_enemy != nullptr && last_hit_enemy->alive != 0;
  if (alive) {
    if (enemy_gauge_timer > gauge_hold) --enemy_gauge_timer;
  } else if (enemy_gauge_timer > gauge_hold) {
    enemy_gauge_timer = gauge_hold;
  } else {
    --enemy_gauge_timer;
  }
}

void STAGE::clear_enemy_shots() {
  for (ENEMY* e : enemy_slots) {
    if (e == nullptr || e->alive != 1) continue;
    for (shot& s : e->shots) {
      if (s.kind != shot::contact_kind) s.reset();
    }
  }
}

// ---- small operations ----

void STAGE::note_modal() { modal_flag = 1; }
int32_t STAGE::modal_ran() const { return modal_flag; }
// Capped at 4 wraps; the clock is also capped at 215999.
void STAGE::count_clock_wrap() { clock_wraps = std::min(clock_wraps + 1, max_clock_wraps); }
void STAGE::darken_on() { darken_request = 1; }
void STAGE::darken_off() { darken_request = -1; }
void STAGE::redden_on() { redden_request = 1; }
void STAGE::set_background(int32_t kind) { background = kind; }
void STAGE::set_damage_taken(int32_t n) { damage_total = n; }
int32_t STAGE::damage_taken() const { return damage_total; }
void STAGE::set_kill_count(int32_t n) { kill_total = n; }
int32_t STAGE::kill_count() const { return kill_total; }
int32_t STAGE::is_great() const { return great; }

// Up to 59 bytes and the zero, never half of a two-byte character.
void STAGE::set_name(const char* text) {
  name.fill('\0');
  const std::size_t length = text_bytes_within(text, name.size() - 1);
  // The name is zero-filled first, so an empty or short name leaves zeros through all 60 bytes.
  if (length > 0) std::memcpy(name.data(), text, length);
}

void STAGE::get_name(char* buffer) const {
  if (buffer == nullptr) return;
  // All 60 bytes are copied, zeros included.
  std::memcpy(buffer, name.data(), name.size());
}

int32_t STAGE::platform_at(int32_t at_x, int32_t at_y) const {
  for (const ENEMY* e : enemy_slots) {
    if (e == nullptr || e->alive != 1 || e->rideable != 1) continue;
    // The point must be exactly on the top edge, with x from e->x up to but not including e->x +
    // width.
    if (e->y == at_y && e->x <= at_x && at_x < e->x + e->width) return 1;
  }
  return 0;
}
