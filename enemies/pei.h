// A bouncer that zigzags steeply through the air.
#pragma once

#include "enemies/enemy_common.h"

class pei : public ENEMY {
 public:
  pei();
  void think(deer& player) override;
};
static_assert(has_enemy_shape<pei>);
