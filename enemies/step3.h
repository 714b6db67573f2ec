// A wide board, 300 px, sliding 1 px a frame in its facing, turning back
// at walls and carrying its riders.
#pragma once

#include "enemies/platform_common.h"

class step3 : public platform_board {
 public:
  step3();
  void think(deer& player) override;
};
static_assert(has_enemy_shape<step3>);
