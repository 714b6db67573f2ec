// The fourth storey: shells that burst into three fire bullets where they
// meet a wall, then bullets spread about the aim.
#pragma once

#include "enemies/tower_common.h"

class tower2 : public tower_storey {
 public:
  tower2();
  void think(deer& player) override;
  void draw() override;
};
static_assert(has_enemy_shape<tower2>);
