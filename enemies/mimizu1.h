// A worm that crawls, hops and spits one shot from its mouth at the player.
#pragma once

#include "enemies/shooter_common.h"

class mimizu1 : public shooters::crawling_shooter {
 public:
  mimizu1();
  void think(deer& player) override;
};
static_assert(has_enemy_shape<mimizu1>);
