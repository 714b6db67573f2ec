// The drawing that the hero's double and Mari's later duels share: the
// trail, then the body, faded in at an opacity during a special phase
// (whatever the blink) or drawn as usual, then the shots.
#pragma once

#include <cstdint>

#include "enemies/enemy_common.h"

class faded_duelist : public ENEMY {
 public:
  static constexpr int32_t special_state = 14;

 protected:
  // Faded at the opacity (clamped), or the default body.
  void draw_duelist(bool faded, int32_t opacity);
  // Faded in over the timer of state 14: opacity timer x 2 + 50.
  void draw_fading_finale();
};
