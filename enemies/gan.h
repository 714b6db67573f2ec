// A hopper that jumps at the player 20 frames after each landing.
#pragma once

#include "enemies/walker_common.h"

class gan : public walker_shape {
 public:
  gan();
  void think(deer& player) override;
};
static_assert(has_enemy_shape<gan>);
