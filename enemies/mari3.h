// Mari at stages 67 and 92: the duelist with the triple swing, the quick
// spray, a dash-through run twice and the short leap; at 180 hit points a
// finale of leaping blades that drains her own hit points.
#pragma once

#include "enemies/mari_common.h"

class mari3 : public mari_duelist {
 public:
  static constexpr int32_t finale_threshold = 180;

  mari3();
  void think(deer& player) override;
  void draw() override;
};
static_assert(has_enemy_shape<mari3>);
