// A slow walker that, beaten, flashes for 60 frames and blows up, the
// blast hurting the other enemies too.
#pragma once

#include "enemies/walker_common.h"

class kibaku : public walker_shape {
 public:
  kibaku();
  void think(deer& player) override;
};
static_assert(has_enemy_shape<kibaku>);
