// The giant rnochi: it walks, idles or jumps by a roll every frame and hurts
// only by touch; its one shot slot is the contact box.
#pragma once

#include "enemies/big_nochi_common.h"

class rnochi2 : public giant_nochi {
 public:
  rnochi2();
  void think(deer& player) override;
};
static_assert(has_enemy_shape<rnochi2>);
