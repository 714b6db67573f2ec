// The stronger hopper, jumping as gan does.
#pragma once

#include "enemies/walker_common.h"

class ganura : public walker_shape {
 public:
  ganura();
  void think(deer& player) override;
};
static_assert(has_enemy_shape<ganura>);
