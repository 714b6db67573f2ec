// The hero's parents as one foe: it walks or jumps, then picks one of six
// attacks (the mother's leaps around the player, charges that hurt on
// touch and drop pillars from above, a column of drops, rings of fans and
// aimed spreads). Below half its hit points its next choice shows a cut-in
// and starts its last phase for good: it retreats to the left wall and
// steers a great orb along a fixed path, firing from it.
#pragma once

#include "enemies/enemy_common.h"

class mandf : public ENEMY {
 public:
  mandf();
  void think(deer& player) override;
  // The trail, the body with the mother's figure, the turning circle while
  // it charges, the shots.
  void draw() override;

 private:
  void airborne();
  void walk_or_jump(const UNIT& player);
  void choose();
  void mothers_leaps(const UNIT& player);
  void charges(const UNIT& player);
  void column_of_drops(const UNIT& player);
  void rings_of_fans();
  void aimed_spreads(const UNIT& player);
  void half_strength_charges(const UNIT& player);
  void last_phase(const UNIT& player);

  // A step of the charge: speed px forward hurting on touch, with its trail.
  void dash_step(int32_t speed, int32_t trail_counter);
  void contact_on();
  // A pillar appearing 300 px above the player.
  void drop(const UNIT& player);
  // Five pellets from the hand, the first at centre and the others at the
  // two side offsets each way of aim_of_sides.
  void fire_fan(double centre, double aim_of_sides, double near_side, double far_side);
  void orb_step(const UNIT& player, int32_t n);
  bool at_most_half() const;
  void end_state(int32_t next_state);
};
static_assert(has_enemy_shape<mandf>);
