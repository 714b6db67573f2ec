// A beast that walks and, every 21 frames, charges a player level with it
// or jumps at one just above.
#pragma once

#include "enemies/gaburahamu_common.h"

class gaburahamu : public charging_beast {
 public:
  gaburahamu();
  void think(deer& player) override;
  void draw() override;
};
static_assert(has_enemy_shape<gaburahamu>);
