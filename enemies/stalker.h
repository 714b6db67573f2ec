// A pursuer that circles the player through walls, pausing on four sides
// to shoot; it cannot be hit.
#pragma once

#include "enemies/enemy_common.h"

class stalker : public ENEMY {
 public:
  stalker();
  void think(deer& player) override;
  void draw() override;
};
static_assert(has_enemy_shape<stalker>);
