// Small readings of the keys, and the one way an action plays its sound,
// shared by the player's action states of every mode.
#pragma once

#include <cstdint>

#include "core/input.h"
#include "platform/platform.h"

namespace deer_keys {

inline constexpr int32_t command_right_right = 0;
inline constexpr int32_t command_left_left = 1;
inline constexpr int32_t command_down_down = 2;
inline constexpr int32_t command_down_up_down = 4;

inline void play(kit_handle s) { play_sound(s, 1, 1); }

inline bool dash_command() {
  return game_input.command == command_right_right || game_input.command == command_left_left;
}

// Right held while facing left, or left held while facing right.
inline bool reversing(int32_t facing) {
  return (game_input.right && facing == 0) || (game_input.left && facing == 1);
}

inline bool facing_held(int32_t facing) {
  return facing == 1 ? game_input.right != 0 : game_input.left != 0;
}

// A distance in the facing's direction: + facing right, - facing left.
inline int32_t toward(int32_t facing, int32_t distance) { return facing == 1 ? distance : -distance; }

}  // namespace deer_keys
