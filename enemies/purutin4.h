// The counter-shot boss's giant last form: a 150x150 flyer that never
// moves, drawn twice its size and rocking inside a spinning wheel of
// blades, alternating four barrages for as long as it lives. Below half
// its hit points it spins twice as fast, with eight blades, a doubled
// spiral and more aimed shots.
#pragma once

#include "enemies/purutin_common.h"

class purutin4 : public ENEMY {
 public:
  purutin4();
  void think(deer& player) override;
  void draw() override;

 private:
  bool below_half() const { return hp < max_hp / 2; }
  void spin();
  void count_to(int32_t end, int32_t next_state) { count_state_to(*this, end, next_state); }
  void fire_spiral_shot(int32_t kind, int32_t at_x, int32_t at_y);
  void fire_aimed(const UNIT& player, std::span<const body_offset> from, int32_t mode);
  void run_giant_dying();
};
static_assert(has_enemy_shape<purutin4>);
