// Walkers that carry two standing fire pillars with them. `banuan` holds
// them at its sides and walks into walls; `banuan2` swings them round
// itself and turns at ledges. Both share the pillars' carrying and dying.
#pragma once

#include <cstdint>

#include "enemies/enemy_common.h"

class pillar_carrier : public ENEMY {
 protected:
  // The pillars' slots are kept in param_a and param_b; the state timer is
  // 0 only until they are fired.
  static constexpr int32_t pillar_kind = 64;

  // Fires both pillars in the first living frame; a dying carrier never
  // fires again, so its own pillars are never fired over.
  void fire_pillars_once();
  // Puts a pillar at a point, only while its kept slot still holds it.
  void place_pillar(int32_t slot, double at_x, double at_y);
  // The walk cycle's image, then anim_counter grows and from last goes
  // back to 1.
  void animate_walk(image_group sheet, int32_t last);
  // Blinks out from its first dying frame on, gone at 30; the pillars stay
  // where they were left.
  void run_carrier_dying(image_group sheet);
};
static_assert(has_enemy_shape<pillar_carrier>);

class banuan : public pillar_carrier {
 public:
  banuan();
  void think(deer& player) override;
};
static_assert(has_enemy_shape<banuan>);
