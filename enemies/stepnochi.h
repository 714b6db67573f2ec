// A walker with a board on its back: it walks toward the player, carries
// whoever stands on it, never minds ledges, and can be beaten.
#pragma once

#include "enemies/enemy_common.h"

class stepnochi : public ENEMY {
 public:
  stepnochi();
  void think(deer& player) override;
  void draw() override;
};
static_assert(has_enemy_shape<stepnochi>);
