// A beast that walks and, every 21 frames, charges a player level with it
// or jumps at one just above.
#pragma once

#include "enemies/walker_common.h"

class gaburahamu : public walker_shape {
 public:
  gaburahamu();
  void think(deer& player) override;
  void draw() override;
};
static_assert(has_enemy_shape<gaburahamu>);
