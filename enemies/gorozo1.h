// The sorcerer's first duel: a drift towards the player, then an ice
// burst, a bombing run, an aimed spray, twin spirals or his beams along
// the floor.
#pragma once

#include "enemies/gorozo_common.h"

class gorozo1 : public sorcerer_duel {
 public:
  gorozo1();
  void think(deer& player) override;
};
static_assert(has_enemy_shape<gorozo1>);
