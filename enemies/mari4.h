// Mari at stage 92: the duelist with the triple swing, the quick spray,
// the wall kick and, one leap in three, the big blade; at 200 hit points a
// finale of kick passes across the arena that drains her own hit points.
#pragma once

#include "enemies/mari_common.h"

class mari4 : public mari_duelist {
 public:
  static constexpr int32_t finale_threshold = 200;

  mari4();
  void think(deer& player) override;
  void draw() override;

 private:
  void big_blade(const UNIT& player);
};
static_assert(has_enemy_shape<mari4>);
