// The teacher's second duel: longer patterns of the same four kinds, with
// fans, mirrored sprays, sweeping streams and a turning ring.
#pragma once

#include "enemies/sensei_common.h"

class sensei2 : public teacher {
 public:
  sensei2();
  void think(deer& player) override;

 private:
  void swaying_fans(const UNIT& player);
  void dive_and_spray();
  void climb_dash_and_streams();
  void rising_turning_rings();
};
static_assert(has_enemy_shape<sensei2>);
