#include "enemies/hari.h"

namespace {

constexpr enemy_constants constants = spike_constants(50, 25, enemy_flag::none);
constexpr image_group picture = images("Image\\hari.png");

}  // namespace

hari::hari() {
  build(constants);
  image = picture;
}

// Gravity lays it on the ground.
void hari::think(deer&) { hold_spike(); }
