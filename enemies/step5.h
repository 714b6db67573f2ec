// A board sliding 3 px a frame in its facing that also gives way under
// the player as the still crumbling board does.
#pragma once

#include "enemies/platform_common.h"

class step5 : public platform_board {
 public:
  step5();
  void think(deer& player) override;
  void draw() override;
};
static_assert(has_enemy_shape<step5>);
