// The rival of the third duel room: ai1's attacks grown heavier, with
// rings of seven, fans both ways, orb sprays from its leap and a denser
// rain of strikes.
#pragma once

#include "enemies/ai_common.h"

class ai2 : public ai_duelist {
 public:
  ai2();
  void think(deer& player) override;
};
static_assert(has_enemy_shape<ai2>);
