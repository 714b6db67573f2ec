// The figure in the turning aura of a flying arena: it floats about, then
// bursts into rings, spins a stream of shots, or chases the player and
// darts away into a spin. Below half its hit points it darkens and its
// attacks grow. Its body hurts on touch.
#pragma once

#include "enemies/enemy_common.h"

class death : public ENEMY {
 public:
  death();
  void think(deer& player) override;
  // The aura (darkened below half), the trail, the body, the shots.
  void draw() override;

 private:
  void float_about();                 // 0
  void pause_and_choose();            // 2
  void burst(const UNIT& player);     // 3
  void spin(const UNIT& player);      // 4
  void chase(const UNIT& player);     // 5
  void dart_away();                   // 6

  // The burst and the spin end after 50 frames with a new direction that
  // leans towards the player.
  void end_of_attack(const UNIT& player);
  void fire_orb(double angle, int32_t mode);
  void fire_star(double angle);
  void keep_below_top();
  bool below_half() const;
};
static_assert(has_enemy_shape<death>);
