// A fixed cannon the player can stand on. Its stage sets its rhythm:
// param_a is where its frame counter restarts after a shot and param_b the
// count it fires at; it fires straight out of the side it faces.
#pragma once

#include "enemies/enemy_common.h"

class canon1 : public ENEMY {
 public:
  canon1();
  void think(deer& player) override;
};
static_assert(has_enemy_shape<canon1>);
