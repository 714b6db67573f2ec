// A large hovering spike tracing a rectangle: each leg runs until it is
// stopped, passing through platforms, and the next leg follows.
#pragma once

#include "enemies/spike_common.h"

class hari8 : public spike_hazard {
 public:
  hari8();
  void think(deer& player) override;
};
static_assert(has_enemy_shape<hari8>);
