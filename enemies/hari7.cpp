/*
 * Builds a 50 by 50 flying spike whose think does nothing beyond hold_spike.
 */
#include "enemies/hari7.h"

namespace {

constexpr enemy_constants constants = spike_constants(50, 50, enemy_flag::flying);
constexpr image_group picture = images("Image\\hari2.png");

}  // namespace

hari7::hari7() {
  build(constants);
  image = picture;
}

void hari7::think(deer&) { hold_spike(); }
