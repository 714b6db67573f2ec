// A still board that gives way shortly after the player stands on it,
// spins away, and comes back solid.
#pragma once

#include "enemies/platform_common.h"

class step4 : public platform_board {
 public:
  step4();
  void think(deer& player) override;
  void draw() override;
};
static_assert(has_enemy_shape<step4>);
