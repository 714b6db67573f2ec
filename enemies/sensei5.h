// The god of the finale in the teacher's shape: a rainbow barrier that
// only element 9 passes, the teacher's four patterns never twice in a row,
// and once, below 1000 HP, a freezing attack in silence.
#pragma once

#include "enemies/sensei_common.h"

class sensei5 : public teacher {
 public:
  static constexpr int32_t freeze_state = 5;

  sensei5();
  void think(deer& player) override;
  // The body, and the barrier's six turning copies while it is up.
  void draw() override;

 private:
  void choose();
  void raise_barrier();
  void low_sweep();
  void water_wall();
  void rising_volleys();
  void bouncing_fans(const UNIT& player);
  void freeze();
};
static_assert(has_enemy_shape<sensei5>);
