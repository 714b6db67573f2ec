// The giant nochi: it walks, idles or jumps by a roll every frame, hurts by touch
// and fires a ring of five at the top of each jump.
#pragma once

#include "enemies/big_nochi_common.h"

class nochi3 : public giant_nochi {
 public:
  nochi3();
  void think(deer& player) override;
};
static_assert(has_enemy_shape<nochi3>);
