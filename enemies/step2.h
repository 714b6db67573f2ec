// A board sliding 2 px a frame in its facing, turning back at walls and
// carrying its riders.
#pragma once

#include "enemies/platform_common.h"

class step2 : public platform_board {
 public:
  step2();
  void think(deer& player) override;
};
static_assert(has_enemy_shape<step2>);
