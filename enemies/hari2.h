// A spike crawling along the floor, turning at walls and where the row of
// tiles ends, platform or not.
#pragma once

#include "enemies/spike_common.h"

class hari2 : public spike_hazard {
 public:
  hari2();
  void think(deer& player) override;
};
static_assert(has_enemy_shape<hari2>);
