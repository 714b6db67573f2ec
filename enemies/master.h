// The hermit master: a large flyer that drifts diagonally about its arena,
// bouncing off the walls, and fires one of three volleys between drifts.
// Strike does not hurt it; each time it has lost 200 HP it glows, changes
// its guard and rams the player in straight dashes until it has lost 200
// more, then flees to a fixed point and starts over.
#pragma once

#include "enemies/enemy_common.h"

class master : public ENEMY {
 public:
  master();
  void think(deer& player) override;
  void draw() override;

 private:
  void restart();
  void drift();
  void volley(const UNIT& player);
  void fans(int32_t n);
  void charge(const UNIT& player);
  void arm_for_the_charge();
  void end_the_charge();
  void escape();
  // A new diagonal of one pixel a frame on each axis, x drawn first.
  void random_diagonal();
  // HP lost since the phase began.
  int32_t lost_in_phase() const;
};
static_assert(has_enemy_shape<master>);
