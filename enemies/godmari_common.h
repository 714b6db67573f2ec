// What the last boss's two forms share: their sheet, the three bomb sites
// of the final arena with their target signs and spirals of bombs, and
// their vanishing.
#pragma once

#include <array>
#include <cstdint>

#include "enemies/enemy_common.h"

// Six 100x100 poses.
inline constexpr image_group godmari_sheet = images("Image\\godmari.png");

// A target sign's point and the top-left of the bomb that bursts over it,
// in stage pixels.
struct bomb_site {
  int32_t target_x = 0;
  int32_t target_y = 0;
  int32_t bomb_x = 0;
  int32_t bomb_y = 0;
};
inline constexpr std::array<bomb_site, 3> bomb_sites{{
    {250, 450, 100, 300},
    {550, 450, 400, 300},
    {325, 225, 175, 75},
}};
// The site at an index; null outside the three.
const bomb_site* bomb_site_at(int32_t index);

// The powers of a run: the target sign's, and the bombs' of the run and
// its spiral.
struct bombing_power {
  int32_t sign = 0;
  int32_t bombs = 0;
};
// One frame of a bombing run at a site that starts at frame start: the
// target sign at start, the bomb 30 frames later, and from 70 frames later
// a 50-frame spiral of bombs, with the spiral's poses.
void run_bombing(ENEMY& e, const bomb_site* site, bombing_power power, int32_t t, int32_t start);

// Both forms vanish without a sound: blank at once, gone at timer 28.
inline constexpr dying_sequence vanishing{.sheet = image_group{}, .blink_from = 28, .end = 28,
                                          .death_sound = false};
