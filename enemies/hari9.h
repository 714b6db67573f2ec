// A hovering spike patrolling left and right, turning back at walls.
#pragma once

#include "enemies/spike_common.h"

class hari9 : public spike_hazard {
 public:
  hari9();
  void think(deer& player) override;
};
static_assert(has_enemy_shape<hari9>);
