// A ball that rolls 4 px a frame, turning at walls and ledges.
#pragma once

#include "enemies/walker_common.h"

class laly : public ENEMY {
 public:
  laly();
  void think(deer& player) override;
  void draw() override;
};
static_assert(has_enemy_shape<laly>);
