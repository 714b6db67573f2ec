// The akusan that rolls its ball along the ground instead of hopping it.
#pragma once

#include "enemies/shooter_common.h"

class akusan2 : public shooters::akusan_family {
 public:
  akusan2();
  void think(deer& player) override;
};
static_assert(has_enemy_shape<akusan2>);
