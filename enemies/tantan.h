// A dasher that hovers, winding up, dashes diving 9 px a frame, recovers
// and hops to wind up again.
#pragma once

#include "enemies/enemy_common.h"

class tantan : public ENEMY {
 public:
  tantan();
  void think(deer& player) override;
};
static_assert(has_enemy_shape<tantan>);
