// The hero's father: a swordsman who lands, walks or jumps towards the
// player and then makes one of six attacks. Most are dashes across the
// arena during which his body is a blade (it hurts on touch only then),
// with a spinning disc of light growing around him as he winds up. From
// half his hit points two of the dash attacks become longer and quicker,
// and his volleys add rings.
#pragma once

#include "enemies/enemy_common.h"

class father : public ENEMY {
 public:
  father();
  void think(deer& player) override;
  // The trail, the body, the disc of light, the shots.
  void draw() override;

 private:
  void land();                                          // 0
  void approach(const UNIT& player);                    // 1
  void dash_and_cut(const UNIT& player);                // 2
  void leap_and_dive(const UNIT& player);               // 3
  // 4 and 5, and from half the hit points the quicker 8 and 9.
  void three_cuts(bool quick, bool from_the_air, const UNIT& player);
  void spiral_volleys();                                // 6
  void aimed_fans(const UNIT& player);                  // 7

  void choose_attack();
  // The dash towards the player until a wall, and the turn after it.
  void approach_dash(const UNIT& player);
  void cutting_dash(int32_t trail_counter, int32_t speed);
  void turn();
  void blade_on();
  void blade_off();
  // Ten rounds of five pellets, from offset 0 or 5 in steps of 10.
  void spiral(int32_t first_offset, double near_side, double far_side);
  void ring(const UNIT& player);
  void fire_pellet(double angle);
  double volley_aim(const UNIT& player) const;
  bool at_most_half() const;
  void end_attack();
  // The disc's scale this frame; 0 when it is not drawn.
  double disc_scale() const;
};
static_assert(has_enemy_shape<father>);
