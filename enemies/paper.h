// A paper spirit weaving toward the player through walls.
#pragma once

#include "enemies/paper_common.h"

class paper : public paper_spirit {
 public:
  paper();
  void think(deer& player) override;
};
static_assert(has_enemy_shape<paper>);
