// The tougher paper spirit, weaving as the first one does.
#pragma once

#include "enemies/enemy_common.h"

class paperura : public ENEMY {
 public:
  paperura();
  void think(deer& player) override;
};
static_assert(has_enemy_shape<paperura>);
