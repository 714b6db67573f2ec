// A walker of 6 px a frame, turning at walls and ledges; it shrugs off
// slashes but not thrusts.
#pragma once

#include "enemies/walker_common.h"

class uranochi : public walker_shape {
 public:
  uranochi();
  void think(deer& player) override;
};
static_assert(has_enemy_shape<uranochi>);
