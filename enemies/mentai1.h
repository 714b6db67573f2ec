// A still shooter that fires the four diagonals in bursts of three, then
// rests.
#pragma once

#include "enemies/enemy_common.h"

class mentai1 : public ENEMY {
 public:
  mentai1();
  void think(deer& player) override;
};
static_assert(has_enemy_shape<mentai1>);
