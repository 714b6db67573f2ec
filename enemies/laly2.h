// A rolling bouncer held in the air; the more it is hurt, the faster it goes.
#pragma once

#include "enemies/enemy_common.h"

class laly2 : public ENEMY {
 public:
  laly2();
  void think(deer& player) override;
  void draw() override;
};
static_assert(has_enemy_shape<laly2>);
