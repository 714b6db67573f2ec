// A burrower: it surfaces, sends an earth wave both ways, sinks and travels
// hidden (and unhittable) for a random while before it rises again.
#pragma once

#include "enemies/enemy_common.h"

class daban : public ENEMY {
 public:
  daban();
  void think(deer& player) override;
};
static_assert(has_enemy_shape<daban>);
