// The sprinter that also turns at ledges, without resting there.
#pragma once

#include "enemies/walker_common.h"

class tintara2 : public walker_shape {
 public:
  tintara2();
  void think(deer& player) override;
};
static_assert(has_enemy_shape<tintara2>);
