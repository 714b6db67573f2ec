// The quicker bird: shorter glides and climbs, a faster dive.
#pragma once

#include "enemies/flyer_common.h"

class torisu2 : public drifting_flyer {
 public:
  torisu2();
  void think(deer& player) override;
};
static_assert(has_enemy_shape<torisu2>);
