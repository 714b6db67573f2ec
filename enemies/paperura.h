// The tougher paper spirit, weaving as the first one does.
#pragma once

#include "enemies/flyer_common.h"

class paperura : public drifting_flyer {
 public:
  paperura();
  void think(deer& player) override;
};
static_assert(has_enemy_shape<paperura>);
