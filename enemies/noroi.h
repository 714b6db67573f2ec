// The curse: it drops a curtain of six shots from the top of the stage every
// 100 frames, and once below 400 hit points moves to another corner of its
// arena at every hit.
#pragma once

#include "enemies/enemy_common.h"

class noroi : public ENEMY {
 public:
  noroi();
  void think(deer& player) override;
  void draw() override;
  void on_hit() override;

 private:
  void haunt();
  void move_to_another_spot();
};
static_assert(has_enemy_shape<noroi>);
