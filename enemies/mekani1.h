// A robot that walks its floor and, at random moments, stops and strikes
// along the ground both ways. Its touch hurts.
#pragma once

#include "enemies/enemy_common.h"

class mekani1 : public ENEMY {
 public:
  mekani1();
  void think(deer& player) override;
};
static_assert(has_enemy_shape<mekani1>);
