// The gate guard: it stands facing the player until it is hit, then answers
// for 51 frames with a spray of pellets and six rings of cannonballs, and
// waits for the next hit. Hits during the answer do not restart it.
#pragma once

#include "enemies/enemy_common.h"

class monban : public ENEMY {
 public:
  monban();
  void think(deer& player) override;
  void on_hit() override { raise_hit_flag(); }
};
static_assert(has_enemy_shape<monban>);
