// The parents' halls: their one foe placed once, in the first frame, in
// the middle of the floor facing left.
#pragma once

#include <cstdint>

#include "core/stage.h"

inline constexpr int32_t mandf_x = 400;
inline constexpr int32_t mandf_y = 450;
inline constexpr int32_t mandf_facing = 0;

template <class Foes>
void place_mandf(STAGE& stage, Foes& foes) {
  if (stage.spawn_count == 0) stage.spawn_enemy(foes, mandf_x, mandf_y, mandf_facing);
}
