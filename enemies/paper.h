// A paper spirit weaving toward the player through walls.
#pragma once

#include "enemies/flyer_common.h"

class paper : public drifting_flyer {
 public:
  paper();
  void think(deer& player) override;
};
static_assert(has_enemy_shape<paper>);
