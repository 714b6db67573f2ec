// The human king's last form: a 400x400 colossus that drops a curtain of
// beams every 90 frames until it dies in a string of explosions. The first
// release of its first curtain raises its animation counter for one frame,
// the signal its stage waits for.
#pragma once

#include "enemies/enemy_common.h"

class ningenking3 : public ENEMY {
 public:
  ningenking3();
  void think(deer& player) override;
  void draw() override;

 private:
  void curtain();
  void explode();
};
static_assert(has_enemy_shape<ningenking3>);
