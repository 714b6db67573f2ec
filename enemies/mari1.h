// Mari at her first meeting: the duelist without the dash-through, the leap
// and the finale; at 0 hit points she dies like any enemy.
#pragma once

#include "enemies/mari_common.h"

class mari1 : public mari_duelist {
 public:
  static const choice_table choices;

  mari1();
  void think(deer& player) override;

 private:
  // State 9: one shot straight ahead in place of the sweep.
  void thrust();
};
static_assert(has_enemy_shape<mari1>);
