// A zombie that first rises from the ground for 120 frames, untouchable
// and harmless, then walks 101 frames at a time with pauses between.
#pragma once

#include "enemies/walker_common.h"

class nukezonbi : public walker_shape {
 public:
  nukezonbi();
  void think(deer& player) override;
};
static_assert(has_enemy_shape<nukezonbi>);
