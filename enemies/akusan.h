// A shooter on foot that keeps its distance from the player, stops, and
// sends a hopping ball along the ground at it.
#pragma once

#include "enemies/shooter_common.h"

class akusan : public shooters::akusan_family {
 public:
  akusan();
  void think(deer& player) override;
};
static_assert(has_enemy_shape<akusan>);
