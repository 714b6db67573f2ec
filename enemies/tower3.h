// The second storey: flames straight ahead, to the side it was placed
// facing, and full sweeps turning one way and then the other.
#pragma once

#include "enemies/tower_common.h"

class tower3 : public tower_storey {
 public:
  tower3();
  void think(deer& player) override;
  void draw() override;
};
static_assert(has_enemy_shape<tower3>);
