// A walker of 5 px a frame, turning at walls and ledges.
#pragma once

#include "enemies/walker_common.h"

class bnochi : public walker_shape {
 public:
  bnochi();
  void think(deer& player) override;
};
static_assert(has_enemy_shape<bnochi>);
