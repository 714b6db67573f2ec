// The sorcerer grown to a 600 px picture: a slow drift and three long
// barrages. Within its think it moves and aims as the whole square; the
// stage's hits, touches and drawing see only its top third.
#pragma once

#include "enemies/sorcerer_common.h"

class gorozo4 : public sorcerer {
 public:
  gorozo4();
  void think(deer& player) override;

 private:
  void run_state(const UNIT& player);
};
static_assert(has_enemy_shape<gorozo4>);
