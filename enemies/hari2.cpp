#include "enemies/hari2.h"

namespace {

constexpr enemy_constants constants = spike_constants(50, 25, enemy_flag::none);
constexpr image_group picture = images("Image\\hari.png");
constexpr int32_t speed = 2;

}  // namespace

hari2::hari2() {
  build(constants);
  image = picture;
}

// Landed, it crawls; the floor ahead is read from the tiles alone. A turn
// at the right end takes the left step in the same frame.
void hari2::think(deer&) {
  hold_spike();
  if (state == 1) walk_step(speed, ledge_rule::tile, turn_rule::same_frame);
}
