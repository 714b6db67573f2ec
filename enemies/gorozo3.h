// The sorcerer's third duel: the second one's attacks in his own colours,
// with two phases by hit points that the stage follows through the
// animation counter, the second behind a barrier only elements 7 and 9
// pass.
#pragma once

#include "enemies/gorozo_common.h"

class gorozo3 : public sorcerer_duel {
 public:
  gorozo3();
  void think(deer& player) override;

 private:
  void phase_step();
};
static_assert(has_enemy_shape<gorozo3>);
