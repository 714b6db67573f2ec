// A flyer that aims for a second, fires a fan of three pellets at the
// player and drifts for a random while.
#pragma once

#include "enemies/shooter_common.h"

class laly3 : public shooters::spreading_flyer {
 public:
  laly3();
  void think(deer& player) override;
};
static_assert(has_enemy_shape<laly3>);
