// A walker that casts double rings of rebounding shots and dashes.
#pragma once

#include "enemies/enemy_common.h"

class alt : public ENEMY {
 public:
  alt();
  void think(deer& player) override;
};
static_assert(has_enemy_shape<alt>);
