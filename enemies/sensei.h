// The teacher's first duel: whenever free it draws one of four patterns,
// hovering with rings of aimed shots, diving and climbing with a trail, or
// bouncing about before a ring of twelve.
#pragma once

#include "enemies/sensei_common.h"

class sensei : public teacher {
 public:
  sensei();
  void think(deer& player) override;

 private:
  void rising_rings(const UNIT& player);
  void dive_and_cross(const UNIT& player);
  void climb_and_scatter();
  void bounce_and_ring(const UNIT& player);
};
static_assert(has_enemy_shape<sensei>);
