// A still board, never hit. With param_a set it is not drawn but stays
// solid: the invisible floors of the single-screen arenas.
#pragma once

#include "enemies/platform_common.h"

class step : public platform_board {
 public:
  step();
  void think(deer& player) override;
};
static_assert(has_enemy_shape<step>);
