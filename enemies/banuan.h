// Walkers that carry two standing fire pillars with them. `banuan` holds
// them at its sides and walks into walls; `banuan2` swings them round
// itself and turns at ledges. Both share one think: the pillars carried,
// the walk and the dying.
#pragma once

#include <cstdint>

#include "enemies/enemy_common.h"

// How a carrier walks: its speed, its rules at walls and ledges, and the
// last count of its walk cycle.
struct carrier_walk {
  int32_t speed = 0;
  ledge_rule ledge = ledge_rule::none;
  turn_rule turn = turn_rule::next_frame;
  int32_t last_anim = 0;
};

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

  // The whole think: the pillars fired, put in place by place_pillars()
  // while it stands or walks, the walk, and the dying.
  template <class PlacePillars>
  void think_carrier(image_group sheet, const carrier_walk& walk, PlacePillars place_pillars) {
    start_dying_when_beaten();
    fire_pillars_once();
    if (state == 0 || state == 1) place_pillars();
    switch (state) {
      case 0:
        image = sheet_cell(sheet, 0);
        break;
      case 1:
        walk_step(walk.speed, walk.ledge, walk.turn);
        animate_walk(sheet, walk.last_anim);
        break;
      case 10:
        run_carrier_dying(sheet);
        break;
      default:
        break;
    }
  }
};
static_assert(has_enemy_shape<pillar_carrier>);

class banuan : public pillar_carrier {
 public:
  banuan();
  void think(deer& player) override;
};
static_assert(has_enemy_shape<banuan>);
