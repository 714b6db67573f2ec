// A robot that walks 61 steps, now and then missing one, turning at walls
// and where no solid tile lies ahead, then pauses facing the player.
#pragma once

#include "enemies/walker_common.h"

class meka1 : public walker_shape {
 public:
  meka1();
  void think(deer& player) override;
};
static_assert(has_enemy_shape<meka1>);
