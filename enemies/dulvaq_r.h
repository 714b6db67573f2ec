// The final boss's right side part: the left part's body and drawing, with
// a longer bob and one great dark ball aimed at the player in place of the
// ring.
#pragma once

#include "enemies/dulvaq_l.h"

class dulvaq_r : public dulvaq_l {
 public:
  dulvaq_r();
  void think(deer& player) override;
};
static_assert(has_enemy_shape<dulvaq_r>);
