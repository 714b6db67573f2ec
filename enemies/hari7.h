// A spike held still in the air.
#pragma once

#include "enemies/spike_common.h"

class hari7 : public spike_hazard {
 public:
  hari7();
  void think(deer& player) override;
};
static_assert(has_enemy_shape<hari7>);
