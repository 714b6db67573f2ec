// The tougher paper spirit, weaving as the first one does.
#pragma once

#include "enemies/paper_common.h"

class paperura : public paper_spirit {
 public:
  paperura();
  void think(deer& player) override;
};
static_assert(has_enemy_shape<paperura>);
