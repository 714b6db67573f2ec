// A hovering spike patrolling up and down, turning back when stopped; the
// top of the map does not stop it.
#pragma once

#include "enemies/spike_common.h"

class hari6 : public spike_hazard {
 public:
  hari6();
  void think(deer& player) override;
};
static_assert(has_enemy_shape<hari6>);
