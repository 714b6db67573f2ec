// Base of every enemy kind: enemies, bosses and their parts, hazards,
// platforms and the stage goal. Derived classes add no members, so every
// kind has this size and a stage can hold one preallocated array per kind.
#pragma once

#include <array>
#include <cstdint>

#include "actors/unit.h"
#include "actors/zanzou.h"

class deer;

class ENEMY : public UNIT, public Czanzou {
 public:
  static constexpr int32_t affinity_count = 20;
  static constexpr int32_t weak = 0;
  static constexpr int32_t normal = 1;
  static constexpr int32_t resists = 2;
  static constexpr int32_t immune = 3;

  ENEMY();
  ~ENEMY() override = default;
  ENEMY(const ENEMY&) = default;
  ENEMY& operator=(const ENEMY&) = default;
  ENEMY(ENEMY&&) = default;
  ENEMY& operator=(ENEMY&&) = default;

  void reset() override;
  void draw() override;
  using Czanzou::draw;  // the trail's draw(alpha) beside the body's draw()

  // After UNIT's slots: think, tick, on_hit.
  virtual void think(deer& player);
  virtual void tick(deer& player);
  virtual void on_hit();

  void arm_contact_shot(int32_t contact_power, int32_t contact_blink);
  void set_hp_and_power(int32_t new_hp, int32_t new_power);
  void set_params(int32_t a, int32_t b);
  void record_hit(int32_t damage, int32_t hit_element);
  int32_t is_rideable() const;
  // Carries a unit standing on this platform by the frame's displacement.
  int32_t carry_rider(UNIT& rider) const;

  // The affinity for an attack's element; normal outside the table.
  int32_t get_affinity(int32_t attack_element) const;
  // Ignored outside the table.
  void set_affinity(int32_t attack_element, int32_t value);

  int32_t param_a = 0;
  int32_t param_b = 0;
  int32_t flying = 0;
  int32_t has_contact_shot = 0;
  int32_t last_hit_element = 0;
  int32_t last_hit_damage = 0;
  int32_t rideable = 0;
  std::array<int32_t, affinity_count> affinity{};
  int32_t carry_dx = 0;
  int32_t carry_dy = 0;
};
