// Every hit of the game: the player's shots against an enemy, an enemy's
// shots against the player and, for shots allowed to, the other enemies.

#include <algorithm>
#include <cmath>

#include "actors/deer.h"
#include "actors/enemy.h"
#include "core/sound_catalogue.h"
#include "core/stage.h"

namespace {

constexpr int32_t gauge_after_hit = 60;
constexpr int32_t gauge_rerun_limit = 40;  // at or below, a new run of hits begins
constexpr int32_t player_hit_frames = 30;
constexpr int32_t player_rerun_limit = 10;
constexpr int32_t dying_state = 10;
constexpr int32_t max_gauge_from_damage = 20;

bool is_sword_kind(int32_t kind) { return kind == 1 || kind == 12 || kind == 54 || kind == 90; }
constexpr int32_t mari_swing_kind = 30;
constexpr int32_t gleam_kind = 22;        // heals the player on a hit
constexpr int32_t special_blade_kind = 106;

bool is_cooldown_weapon(int32_t weapon) {
  return weapon == 3 || weapon == 17 || weapon == 18 || weapon == 19;
}

void play_shield_sound() { play_sound(sound("Sound\\e_shield.wav"), 1, 1); }

// A sign over the unit's head.
void add_sign(STAGE::effect_table& effects, const UNIT& unit, int32_t kind) {
  STAGE::add_hit_effect(effects, unit.x + unit.width / 2, unit.y - 12, kind, 0);
}

// A spark somewhere on the unit's body; the row is drawn before the column.
void add_spark(STAGE::effect_table& effects, const UNIT& unit, int32_t element) {
  const int32_t r2 = random_up_to(unit.height);
  const int32_t r1 = random_up_to(unit.width);
  STAGE::add_hit_effect(effects, unit.x + r1, unit.y + r2, hiteffect::spark, element);
}

// Does either range's start lie in the other, as inclusive pixel ranges.
bool ranges_meet(double a, double a_size, double b, double b_size) {
  return (a >= b && a <= b + b_size - 1) || (b >= a && b <= a + a_size - 1);
}

}  // namespace

int32_t STAGE::shot_hits_player(const shot& s, const UNIT& unit, int32_t flying) {
  int32_t bx = unit.x;
  int32_t by = unit.y;
  int32_t bw = unit.width;
  int32_t bh = unit.height;
  if (flying == 1) {  // the flying teacher is hit only at the centre
    bx = unit.x + unit.width / 2 - 3;
    by = unit.y + unit.height / 2 - 3;
    bw = 6;
    bh = 6;
  }
  const double dy = (by + bh / 2) - (s.y + s.height * 0.5);
  const double ry = (bh + s.height) * 0.5;
  const double dx = (bx + bw / 2) - (s.x + s.width * 0.5);
  const double rx = (bw + s.width) * 0.5;
  return dy * dy / (ry * ry) + dx * dx / (rx * rx) < 1 && unit.state != dying_state;
}

int32_t STAGE::shot_hits_enemy(const shot& s, const UNIT& unit) {
  return ranges_meet(s.x, s.width, unit.x, unit.width) &&
         ranges_meet(s.y, s.height, unit.y, unit.height) && unit.state != dying_state;
}

void STAGE::add_hit_effect(effect_table& effects, int32_t x, int32_t y, int32_t kind,
                           int32_t sub_kind) {
  for (hiteffect& effect : effects) {
    if (effect.kind != hiteffect::free_kind) continue;
    effect.kind = kind;
    effect.x = x;
    effect.y = y;
    effect.sub_kind = sub_kind;
    return;
  }
}

int32_t STAGE::affinity_damage(const shot& s, const ENEMY& target, effect_table& effects) {
  switch (target.get_affinity(s.element)) {
    case ENEMY::weak:
      add_sign(effects, target, hiteffect::weak_sign);
      return static_cast<int32_t>(std::ceil(s.power * 1.5));
    case ENEMY::resists:
      add_sign(effects, target, hiteffect::resist_sign);
      return static_cast<int32_t>(s.power * 0.5);
    case ENEMY::immune:
      play_shield_sound();
      add_sign(effects, target, hiteffect::block_sign);
      return 0;
    default:
      return s.power;
  }
}

void STAGE::apply_enemy_hit(ENEMY& target, const shot& s, int32_t damage) {
  target.record_hit(damage, s.element);
  target.on_hit();  // sees the hit points before the damage
  if (&target != last_hit_enemy || enemy_gauge_timer <= gauge_rerun_limit) {
    enemy_hp_before_hit = target.hp;
  }
  enemy_gauge_timer = gauge_after_hit;
  const bool was_alive = target.hp >= 1;
  target.hp -= damage;
  last_hit_enemy = &target;
  if (target.hp < 0) target.hp = 0;
  target.blink = s.blink;
  target.stun = s.stun;
  // One death counts once: a blink-0 shot landing on a beaten body again
  // in the same frame is no second kill.
  if (was_alive && target.hp < 1) ++kill_total;
}

void STAGE::reward_player_hit(deer& player, const shot& s, int32_t damage) {
  const int32_t mode = player.get_mode();
  const bool sword_hit = mode == deer::normal_mode && is_sword_kind(s.kind);
  const bool mari_hit = mode == deer::mari_mode && s.kind == mari_swing_kind;
  if (player.skills[9] == 1) {  // mana drain
    if (sword_hit) player.add_ms(damage * 3 / 10);
    if (mari_hit) player.add_ms(damage / 10);
  }
  if (player.skills[33] == 1) {  // mana shark, on top
    if (sword_hit) player.add_ms(damage * 6 / 10);
    if (mari_hit) player.add_ms(damage * 2 / 10);
  }
  if (s.kind == gleam_kind) player.heal_with_effect(damage / 10);
  if (player.skills[18] > 0 && damage > 0) {
    player.add_gauge(damage < 30 ? 4 : damage < 100 ? 7 : 10);
  }
  // Mana-weapon hits shorten the cooldowns of the slow weapons.
  if (mode != deer::normal_mode || is_sword_kind(s.kind) || s.kind == special_blade_kind) return;
  const int32_t slots = player.skills[deer::skill_triple_weapon] == 1 ? 3 : 2;
  const auto cooling = [&](int32_t slot) {
    return player.get_cooldown(slot) > 0 && is_cooldown_weapon(player.get_equipped_weapon(slot));
  };
  int32_t count = 0;
  for (int32_t slot = 0; slot < slots; ++slot) count += cooling(slot) ? 1 : 0;
  if (count == 0) return;
  const int32_t cut = count == 1 ? 30 : count == 2 ? 15 : 10;
  for (int32_t slot = 0; slot < slots; ++slot) {
    if (cooling(slot)) player.reduce_cooldown(slot, cut);
  }
}

int32_t STAGE::resolve_player_shots(deer& player, ENEMY& enemy, effect_table& table) {
  enemy.record_hit(0, 0);
  if (enemy.blink != 0) return 0;
  for (shot& s : player.shots) {
    if (s.kind <= 0 || s.active == 0 || !shot_hits_enemy(s, enemy)) continue;
    const int32_t damage = affinity_damage(s, enemy, table);
    if (enemy.get_affinity(s.element) != ENEMY::immune) add_spark(table, enemy, s.element);
    apply_enemy_hit(enemy, s, damage);
    reward_player_hit(player, s, damage);
    s.on_hit();
    return 1;  // one hit per enemy and frame
  }
  return 0;
}

void STAGE::hit_player(deer& player, shot& s, effect_table& table) {
  int32_t damage = s.power;
  // The guards, barrier first: the first that applies takes the hit.
  bool guarded = true;
  if (player.get_barrier_charges() >= 1) {
    player.spend_barrier_charge();
  } else if (player.has_strike_shield() && s.element == 0) {
    player.drop_strike_shield();
  } else if (player.has_slash_shield() && s.element == 1) {
    player.drop_slash_shield();
  } else if (player.has_magic_shield() && s.element >= 3 && s.element <= 6) {
    player.drop_magic_shield();
  } else {
    guarded = false;
  }
  if (guarded) {
    play_shield_sound();
    damage = 0;
    add_sign(table, player, hiteffect::block_sign);
  } else {
    add_spark(table, player, s.element);
  }
  if (player_hit_timer <= player_rerun_limit) player_hp_before_hit = player.hp;
  player_hit_timer = player_hit_frames;
  player.hp -= damage;
  if (damage > 0) player.add_gauge(std::min(damage / 3 + 1, max_gauge_from_damage));
  damage_total += damage;
  if (player.hp < 0) player.hp = 0;
  player.blink = s.blink;
  s.on_hit();
}

void STAGE::hit_other_enemies(const ENEMY& shooter, shot& s, effect_table& table) {
  for (int32_t k = 0; k < static_cast<int32_t>(enemy_slots.size()); ++k) {
    ENEMY* target = slot(k);
    if (target == nullptr || target->alive != 1 || target == &shooter || target->blink != 0) {
      continue;
    }
    if (!shot_hits_enemy(s, *target)) continue;
    const int32_t damage = affinity_damage(s, *target, table);
    add_spark(table, *target, s.element);
    apply_enemy_hit(*target, s, damage);
    s.on_hit();
    if (s.kind == shot::free_kind) return;  // a shot freed by its hit hits nothing more
  }
}

int32_t STAGE::resolve_enemy_shots(ENEMY& enemy, deer& player, effect_table& table) {
  if (player.blink != 0) return 0;
  bool player_hit = false;
  for (shot& s : enemy.shots) {
    if (s.kind <= 0 || s.active != 1) continue;
    if (!player_hit && shot_hits_player(s, player, player.get_mode() == deer::flying_mode)) {
      hit_player(player, s, table);
      player_hit = true;  // one hit on the player per walk
      if (s.kind == shot::free_kind) continue;
    }
    if (s.hits_enemies()) hit_other_enemies(enemy, s, table);
  }
  return 0;
}
