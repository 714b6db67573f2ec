// The rival of two duel rooms: a 200x200 figure that chooses its next
// attack at random, never the same twice in a row: a dash, a casting cross,
// hops with fans, a leap with a ring, and a rain of water strikes.
#pragma once

#include "enemies/ai_common.h"

class ai1 : public ai_duelist {
 public:
  ai1();
  void think(deer& player) override;
};
static_assert(has_enemy_shape<ai1>);
