#include "enemies/hari5.h"

namespace {

constexpr enemy_constants constants = spike_constants(50, 25, enemy_flag::flying);
constexpr image_group picture = images("Image\\hari.png");

}  // namespace

hari5::hari5() {
  build(constants);
  image = picture;
}

// Straight through tiles; level with the player it goes down, so it
// trembles by a pixel there.
void hari5::think(deer& player) {
  hold_spike();
  y += centre_y(player) < centre_y(*this) ? -1 : 1;
}
