// The final boss's left side part, brought in by the stage in pairs with
// the right one: a flyer that bobs and fires a ring aimed at the player
// once a bob. It spins into view over the frames the stage gives it.
#pragma once

#include "enemies/enemy_common.h"

class dulvaq_l : public ENEMY {
 public:
  dulvaq_l();
  void think(deer& player) override;
  // Grows from nothing while turning, as long as its spin-in lasts; both
  // side parts draw this way.
  void draw() override;

 protected:
  // What tells the two parts apart: their sheet, the length of their bob
  // and what they fire in its 30th frame.
  struct part_shape {
    image_group sheet{};
    int32_t bob_length = 0;
    void (*fire)(dulvaq_l& part, const UNIT& player) = nullptr;
  };
  // One frame of a side part: the spin-in count, the prologue, the bob
  // and its volley, the dying.
  void act_as_part(const UNIT& player, const part_shape& shape);
};
static_assert(has_enemy_shape<dulvaq_l>);
