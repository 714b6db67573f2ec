// The water spirit: it drifts at random and fires rings.
#pragma once

#include "enemies/enemy_common.h"

class wota1 : public ENEMY {
 public:
  wota1();
  void think(deer& player) override;
};
static_assert(has_enemy_shape<wota1>);
