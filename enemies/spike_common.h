// What the spikes share: an overwhelming touch of pierce, a box that hits
// again every few frames, never being hit, and a picture kept for life.
#pragma once

#include "enemies/enemy_common.h"

// The spikes' numbers at a size; extra_flags is enemy_flag::flying for the
// ones that hover.
constexpr enemy_constants spike_constants(int32_t width, int32_t height, int32_t extra_flags) {
  return {.hp = 9999, .width = width, .height = height, .power = 6000, .shots = 1,
          .element = elements::pierce, .flags = enemy_flag::contact | extra_flags};
}

class spike_hazard : public ENEMY {
 public:
  // Invulnerability the touch leaves its victim, in place of the 60 it is
  // armed with.
  static constexpr int32_t touch_blink = 2;

 protected:
  // First in every think: the touch's short blink, and never hit while in
  // a living state (0, and 1 for the spikes that fall).
  void hold_spike();
};
