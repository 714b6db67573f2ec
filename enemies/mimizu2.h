// The worm that spits three shots.
#pragma once

#include "enemies/shooter_common.h"

class mimizu2 : public shooters::crawling_shooter {
 public:
  mimizu2();
  void think(deer& player) override;
};
static_assert(has_enemy_shape<mimizu2>);
