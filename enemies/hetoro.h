// The warrior's first duel, with the sword: ground slashes, jump slashes,
// rings from the air and a plunge.
#pragma once

#include "enemies/hetoro_common.h"

class hetoro : public warrior {
 public:
  hetoro();
  void think(deer& player) override;
};
static_assert(has_enemy_shape<hetoro>);
