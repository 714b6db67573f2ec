/*
 * Moves the spike 2 px a frame vertically. A move result of 1 is read as being stopped, and it
 * flips facing so the next frame goes the other way.
 */
#include "enemies/hari6.h"

namespace {

constexpr enemy_constants constants = spike_constants(50, 50, enemy_flag::flying);
constexpr image_group picture = images("Image\\hari2.png");
constexpr int32_t speed = 2;

}  // namespace

hari6::hari6() {
  build(constants);
  image = picture;
}

// facing 1 is down, 0 up.
void hari6::think(deer&) {
  hold_spike();
  if (facing == 1) {
    if (move(0, speed) == 1) facing = 0;
  } else if (move(0, -speed) == 1) {
    facing = 1;
  }
}
