// The giant: it drifts while airborne and fires spirals of five.
#pragma once

#include "enemies/enemy_common.h"

class barumu : public ENEMY {
 public:
  barumu();
  void think(deer& player) override;
};
static_assert(has_enemy_shape<barumu>);
