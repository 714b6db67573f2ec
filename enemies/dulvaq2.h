// The last boss of the main story: a great flyer that bobs in place and
// answers each bob with one of four barrages. Below a third of its hit
// points it shows its portrait and sweeps from wall to wall for good,
// changing the stage's background at every wall and firing rings.
#pragma once

#include "enemies/enemy_common.h"

class dulvaq2 : public ENEMY {
 public:
  dulvaq2();
  void think(deer& player) override;
  // Reddened below two thirds of its hit points, turning below a third.
  void draw() override;

 private:
  void bob_and_decide(const UNIT& player);
  void decide(const UNIT& player);
  void aimed_volleys(const UNIT& player);
  void falling_curtain();
  void spiral_fans(const UNIT& player);
  void sweep(const UNIT& player);
  void die();

  void fire_curtain(int32_t at_x, int32_t at_y);
  bool below_two_thirds() const;
  bool below_one_third() const;
};
static_assert(has_enemy_shape<dulvaq2>);
