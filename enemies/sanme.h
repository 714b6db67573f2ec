// A walker that stops, turns to the player and fires five groups of three
// shots, 72 degrees apart.
#pragma once

#include "enemies/shooter_common.h"

class sanme : public shooters::crawling_shooter {
 public:
  sanme();
  void think(deer& player) override;
};
static_assert(has_enemy_shape<sanme>);
