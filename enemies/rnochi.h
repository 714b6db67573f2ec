// A faster walker, 4 px a frame, turning only at walls.
#pragma once

#include "enemies/walker_common.h"

class rnochi : public walker_shape {
 public:
  rnochi();
  void think(deer& player) override;
};
static_assert(has_enemy_shape<rnochi>);
