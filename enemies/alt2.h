// The large alt at the end of its chain of rooms: a 200x200 creature, weak
// to slash, whose body hurts on touch. It stands and, at random moments,
// either hops forward or bursts into four interleaved rings of curving
// shots.
#pragma once

#include "enemies/enemy_common.h"

class alt2 : public ENEMY {
 public:
  alt2();
  void think(deer& player) override;

 private:
  void fall();                      // 0
  void stand();                     // 1
  void burst(const UNIT& player);   // 2
  void hop_forward();               // 3

  // Two rings in the same 15 directions, one given as positive and one as
  // negative angles, each shot curving towards the direction in milliradians.
  void double_ring(int32_t curve_milliradians);
  int32_t creep();
};
static_assert(has_enemy_shape<alt2>);
