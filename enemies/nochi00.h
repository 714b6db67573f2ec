// The strong nochi: it walks, answering each hit with a ring of five, and
// every 120 frames rises into a tall form to fire ahead; below a quarter of
// its hit points it stays tall and runs wild until it dies.
#pragma once

#include "enemies/big_nochi_common.h"

class nochi00 : public ENEMY {
 public:
  nochi00();
  void think(deer& player) override;
  void on_hit() override;

 private:
  void walk(const UNIT& player);
  void run_wild();
  void tall_attack(const UNIT& player);
  // Stands up to, or back down from, the given height, keeping its feet.
  void stand_to(int32_t new_height);
};
static_assert(has_enemy_shape<nochi00>);
