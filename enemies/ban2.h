// The swordsman's second fight: fewer hit points, and at the first vanish
// below half of them a larger flying form that never falls again and only
// cycles a laser, a ring of homing orbs and the corner fans.
#pragma once

#include "enemies/ban.h"

class ban2 : public ban {
 public:
  ban2();
  void think(deer& player) override;

 private:
  void second_form_laser(const UNIT& player);  // 8
  void ring(const UNIT& player);               // 11
};
static_assert(has_enemy_shape<ban2>);
