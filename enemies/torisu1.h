// A bird that glides along its aimed line, climbs and dives at the player again.
#pragma once

#include "enemies/flyer_common.h"

class torisu1 : public drifting_flyer {
 public:
  torisu1();
  void think(deer& player) override;
};
static_assert(has_enemy_shape<torisu1>);
