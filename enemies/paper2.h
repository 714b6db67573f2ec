// A paper spirit that sways sideways and fires rings of water.
#pragma once

#include "enemies/paper_common.h"

class paper2 : public paper_spirit {
 public:
  paper2();
  void think(deer& player) override;
};
static_assert(has_enemy_shape<paper2>);
