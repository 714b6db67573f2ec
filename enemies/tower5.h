// The top storey: a shudder, then a burst of bullets spread about the aim.
#pragma once

#include "enemies/tower_common.h"

class tower5 : public tower_storey {
 public:
  tower5();
  void think(deer& player) override;
  void draw() override;
};
static_assert(has_enemy_shape<tower5>);
