// A sprinter: 21 frames of running or until a wall, then 60 of rest.
#pragma once

#include "enemies/walker_common.h"

class tintara1 : public walker_shape {
 public:
  tintara1();
  void think(deer& player) override;
};
static_assert(has_enemy_shape<tintara1>);
