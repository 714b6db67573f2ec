// The quickest bird, leaving afterimages while it glides.
#pragma once

#include "enemies/flyer_common.h"

class torisu3 : public drifting_flyer {
 public:
  torisu3();
  void think(deer& player) override;
};
static_assert(has_enemy_shape<torisu3>);
