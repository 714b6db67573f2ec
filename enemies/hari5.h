// A hovering spike that creeps up or down toward the player's height,
// through anything in its way.
#pragma once

#include "enemies/spike_common.h"

class hari5 : public spike_hazard {
 public:
  hari5();
  void think(deer& player) override;
};
static_assert(has_enemy_shape<hari5>);
