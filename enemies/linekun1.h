// A hopper that at random strolls or crouches and leaps, leaning toward
// the player.
#pragma once

#include "enemies/enemy_common.h"

class linekun1 : public ENEMY {
 public:
  linekun1();
  void think(deer& player) override;
};
static_assert(has_enemy_shape<linekun1>);
