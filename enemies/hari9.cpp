/*
 * Builds a 50 by 50 flying spike that steps 4 px a frame through walk_step with its default ledge
 * and turn rules.
 */
#include "enemies/hari9.h"

namespace {

constexpr enemy_constants constants = spike_constants(50, 50, enemy_flag::flying);
constexpr image_group picture = images("Image\\hari2.png");
constexpr int32_t speed = 4;

}  // namespace

hari9::hari9() {
  build(constants);
  image = picture;
}

void hari9::think(deer&) {
  hold_spike();
  walk_step(speed);
}
