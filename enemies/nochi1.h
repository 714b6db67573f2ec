// A walker that turns only at walls and, its left step written without an
// else, steps back at once when a wall stops it walking right.
#pragma once

#include "enemies/walker_common.h"

class nochi1 : public walker_shape {
 public:
  nochi1();
  void think(deer& player) override;
};
static_assert(has_enemy_shape<nochi1>);
