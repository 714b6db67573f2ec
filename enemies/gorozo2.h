// The sorcerer's second duel: the first one's attacks grown denser, and a
// last stand below 301 HP in the middle of the arena.
#pragma once

#include "enemies/gorozo_common.h"

class gorozo2 : public sorcerer_duel {
 public:
  gorozo2();
  void think(deer& player) override;

 private:
  void last_stand();
};
static_assert(has_enemy_shape<gorozo2>);
