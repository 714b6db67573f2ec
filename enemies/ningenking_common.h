// What the human king's two giant forms share: switching all their held
// beams at once, and their drawing with an aura that swells with the pulse
// in param_a.
#pragma once

#include <cstdint>

#include "enemies/enemy_common.h"

inline constexpr int32_t king_beam = 78;
// The modes the giants write into every beam of theirs.
inline constexpr int32_t beams_released = 0;
inline constexpr int32_t beams_held = 9;

// "Sound\e_ningenking1.wav" and mode for every kind-78 shot of the giant.
void switch_beams(ENEMY& giant, int32_t mode);

// A brightness over the body while it is not blinking off.
struct giant_tint {
  bool on = false;
  int32_t r = 255;
  int32_t g = 255;
  int32_t b = 255;
};

// The trail, the body and ten aura copies about the centre, scaled by
// sin(param_a * pi / 100) / 5 + 1; the brightness goes back to white when
// the tint was on, or always when restore_always is set.
void draw_giant(ENEMY& giant, const giant_tint& tint, bool restore_always);
