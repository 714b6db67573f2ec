// The great flyer of a single-screen arena: a 600x300 body that drifts
// sideways across the top and rains shots from its whole width, choosing
// between random rain, rings, curtains with a gap to pass through and twin
// fountains from its flanks, never the same attack twice in a row.
#pragma once

#include "enemies/enemy_common.h"

class backf : public ENEMY {
 public:
  backf();
  void think(deer& player) override;

 private:
  void drift();                         // 1
  void rain();                          // 2
  void rings();                         // 3
  void curtains();                      // 4
  void fountains(const UNIT& player);   // 5

  void choose_attack();
  // Straight down from 19 columns across the body but the three of the gap.
  void curtain(int32_t gap_first);
  // Five shots from a flank, 72 degrees apart, the first at the angle.
  void fountain(int32_t at_x, double first_angle);
  void aimed_ball(const UNIT& player);
  void end_attack();
};
static_assert(has_enemy_shape<backf>);
