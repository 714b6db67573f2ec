// The teacher's fourth duel: four patterns that never repeat, then from
// 1000 HP the pulsing guard, and from 500 HP a last stand 200 px from the
// left wall with two five-armed rings turning in opposite senses. It draws
// as the third duel does.
#pragma once

#include "enemies/sensei3.h"

class sensei4 : public sensei3 {
 public:
  sensei4();
  void think(deer& player) override;

 private:
  // Each phase is entered at exactly its threshold, so no hit skips one.
  void enter_phase_by_hp();
  void dive_and_stream();
  void dive_and_water_walls();
  void drift_and_turned_rings();
  void rising_gapped_fans(const UNIT& player);
  void last_stand();
};
static_assert(has_enemy_shape<sensei4>);
