// The human king's first form: a swordsman who keeps his distance, fires
// sword- and cross-shaped volleys, lunges and leaps as he weakens, and
// charges with a body that hurts only while it charges.
#pragma once

#include "enemies/enemy_common.h"

class ningenking : public ENEMY {
 public:
  ningenking();
  void think(deer& player) override;

 private:
  void keep_distance(const UNIT& player);
  void sword_volley(const UNIT& player);
  void lunges(const UNIT& player);
  void crosses(const UNIT& player);
  void charge(const UNIT& player);
  void fire_sword();
  void fire_cross(double angle);
  void fire_aimed_cross();
};
static_assert(has_enemy_shape<ningenking>);
