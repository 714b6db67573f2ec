// The big worm that spits five shots.
#pragma once

#include "enemies/shooter_common.h"

class mimizu3 : public shooters::crawling_shooter {
 public:
  mimizu3();
  void think(deer& player) override;
};
static_assert(has_enemy_shape<mimizu3>);
