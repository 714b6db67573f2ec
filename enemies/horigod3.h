// The god's true form: a drift, then one of seven attacks; darker after
// every drift until the eighth drift brings the great attack with cut-in
// 27; a rain from above after its phase cut-ins at 4000 and 1500 HP. Its
// body hurts only while it charges.
#pragma once

#include "enemies/enemy_common.h"

class horigod3 : public ENEMY {
 public:
  static constexpr int32_t full_width = 200;
  static constexpr int32_t great_attack_state = 7;

  horigod3();
  void think(deer& player) override;
  // Darkened by the drifts; the sparks of the charge and the flash of the
  // great attack.
  void draw() override;

 private:
  void rain(const UNIT& player);
  void drift(const UNIT& player);
  void decide();
  void rising_spirits(const UNIT& player);
  void charge(const UNIT& player);
  void fire_waves();
  void turning_cross();
  void burst(const UNIT& player);
  void great_attack(const UNIT& player);
  void crossing_streams();
  void whirl();
  void phase_cutin(int32_t move_id, int32_t phase);
  void end_attack_after(int32_t last_frame);
};
static_assert(has_enemy_shape<horigod3>);
