// The speed crab: a small runner that races across the floor with an
// afterimage, turning at walls, ledges and half-passable tiles, and stops
// every 100 frames for an attack chosen by the third of its hit points it
// is in: twin shots, a burst, or (in the last third) a dash or the burst.
#pragma once

#include "enemies/enemy_common.h"

class speedkani : public ENEMY {
 public:
  speedkani();
  void think(deer& player) override;

 private:
  void run();                         // 1
  void choose_attack();
  void twin_shots();                  // 2
  void dash();                        // 3
  void burst(const UNIT& player);     // 4
  // 40 frames standing after the shots.
  void pause();
  void trail_pose();
};
static_assert(has_enemy_shape<speedkani>);
