// The rolling ball held still in the air, spinning where it was placed.
#pragma once

#include "enemies/walker_common.h"

class laly4 : public ENEMY {
 public:
  laly4();
  void think(deer& player) override;
  void draw() override;
};
static_assert(has_enemy_shape<laly4>);
