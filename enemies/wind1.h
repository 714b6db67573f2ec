// The wind spirit: it patrols up and down and fires fans at each turn.
#pragma once

#include "enemies/enemy_common.h"

class wind1 : public ENEMY {
 public:
  wind1();
  void think(deer& player) override;
  void draw() override;
};
static_assert(has_enemy_shape<wind1>);
