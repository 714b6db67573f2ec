// The plain walker: 3 px a frame, turning at walls and ledges.
#pragma once

#include "enemies/walker_common.h"

class nochi2 : public walker_shape {
 public:
  nochi2();
  void think(deer& player) override;
};
static_assert(has_enemy_shape<nochi2>);
