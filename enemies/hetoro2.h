// The warrior's second duel, with the spear: lunges, jump thrusts, leaps
// to a random side, fans from the air and dashing thrusts.
#pragma once

#include "enemies/hetoro_common.h"

class hetoro2 : public warrior {
 public:
  hetoro2();
  void think(deer& player) override;
};
static_assert(has_enemy_shape<hetoro2>);
