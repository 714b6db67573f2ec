// The afterimage fighter's second fight: shorter dashes, a ring for a
// volley, a curtain of falling blades, an orbit about the arena's centre,
// and once, below half its HP, a long double orbit with cut-in 21 after
// which its power rises to 50.
#pragma once

#include "enemies/siramu.h"

class siramu2 : public siramu {
 public:
  siramu2();
  void think(deer& player) override;

 private:
  void choose_after_dash();
  void curtain(const UNIT& player);
  void orbit(const UNIT& player);
  void half_hp_phase(const UNIT& player);
  // Three kind-20 shots from the volley point at the aim and aim ± spread,
  // spinning faster below half HP.
  void fire_wind_fan(const UNIT& player, double spread);
  // Placed on the circle of radius 125 about the stage point (400, 365).
  void place_on_orbit(double phi, bool reversed);
  bool below_half() const;
};
static_assert(has_enemy_shape<siramu2>);
