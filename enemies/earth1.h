// The earth spirit: it sinks in, then dashes at the player and fires spreads.
#pragma once

#include "enemies/enemy_common.h"

class earth1 : public ENEMY {
 public:
  earth1();
  void think(deer& player) override;
  void draw() override;
};
static_assert(has_enemy_shape<earth1>);
