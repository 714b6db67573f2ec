// The teacher's third duel: it never draws the same pattern twice in a row,
// its dives pass through platforms, and from the first choice at 250 HP or
// below it stays in a pulsing phase that no hit gets through for long
// spells. Its drawing, which fades the body in that phase, is also the
// fourth duel's.
#pragma once

#include "enemies/sensei_common.h"

class sensei3 : public teacher {
 public:
  sensei3();
  void think(deer& player) override;
  void draw() override;

 private:
  void dive_and_columns();
  void dive_and_walls();
  void dashing_rings(const UNIT& player);
  void rising_rings_and_pairs(const UNIT& player);
};
static_assert(has_enemy_shape<sensei3>);
