// The warrior's last duel, with sword and spear: at 1000 hit points he
// makes his last stand with cut-in 22, and a great blade of light burns up
// his remaining strength. He can die only through it.
#pragma once

#include "enemies/hetoro_common.h"

class hetoro3 : public warrior {
 public:
  hetoro3();
  void think(deer& player) override;

 private:
  void make_last_stand(const UNIT& player);
};
static_assert(has_enemy_shape<hetoro3>);
