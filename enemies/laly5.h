// The stronger flyer of laly3's kind, with a fan of five pellets.
#pragma once

#include "enemies/shooter_common.h"

class laly5 : public shooters::spreading_flyer {
 public:
  laly5();
  void think(deer& player) override;
};
static_assert(has_enemy_shape<laly5>);
