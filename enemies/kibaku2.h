// A bomb that rolls along its facing, bounces twice and blows up, or blows
// up at once when beaten; only its blast hurts.
#pragma once

#include "enemies/walker_common.h"

class kibaku2 : public walker_shape {
 public:
  kibaku2();
  void think(deer& player) override;
  void draw() override;

 private:
  // One frame of rolling step px along its facing, the spin following.
  void roll(int32_t step, bool turns_at_walls);
  // Landed from its second bounce: it dies next frame.
  void blow_up_by_itself();
};
static_assert(has_enemy_shape<kibaku2>);
