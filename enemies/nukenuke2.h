// The counter-shooter that answers with a cross of five parallel shots.
#pragma once

#include "enemies/nukenuke.h"

class nukenuke2 : public counter_shooter {
 public:
  nukenuke2();
  void think(deer& player) override;
};
static_assert(has_enemy_shape<nukenuke2>);
