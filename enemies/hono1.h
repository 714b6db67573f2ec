// The fire spirit: it steers toward the player a step at a time.
#pragma once

#include "enemies/enemy_common.h"

class hono1 : public ENEMY {
 public:
  hono1();
  void think(deer& player) override;
};
static_assert(has_enemy_shape<hono1>);
