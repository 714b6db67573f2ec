// Where the hero's parents stand when they wait for the hero: on the hall's
// floor to the right of its arrival, facing it. The father alone and the
// two of them as one foe take the same spot, once, in the room's first
// frame.
#pragma once

#include <cstdint>

#include "core/stage.h"

inline constexpr int32_t parents_x = 400;
inline constexpr int32_t parents_y = 450;
inline constexpr int32_t parents_facing = 0;

template <class Array>
void place_parents(STAGE& stage, Array& parents) {
  if (stage.spawn_count == 0) stage.spawn_enemy(parents, parents_x, parents_y, parents_facing);
}
