// A spike lying where it falls.
#pragma once

#include "enemies/spike_common.h"

class hari : public spike_hazard {
 public:
  hari();
  void think(deer& player) override;
};
static_assert(has_enemy_shape<hari>);
