// Mari's second form at stage 97, drawn from her second sheet: the fastest
// duelist, with the triple big blade; no finale, she dies at 0 hit points.
#pragma once

#include "enemies/mari_common.h"

class mari6 : public mari_duelist {
 public:
  static const choice_table choices;

  mari6();
  void think(deer& player) override;
  void draw() override;

 private:
  void triple_big_blade(const UNIT& player);
};
static_assert(has_enemy_shape<mari6>);
