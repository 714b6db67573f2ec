/*
 * Builds the 500-hit-point counter-shooter and gives the shared think its five muzzles.
 */
#include "enemies/nukenuke2.h"

#include <array>

namespace {

constexpr enemy_constants constants{
    .hp = 500, .width = 50, .height = 150, .power = 50, .shots = 30, .flags = enemy_flag::contact};
constexpr image_group sheet = images("Image\\nukenuke2.png");

}  // namespace

nukenuke2::nukenuke2() { build(constants); }

void nukenuke2::think(deer& player) {
  // A cross of parallel shots 20 px apart.
  static constexpr std::array<muzzle, 5> muzzles{
      {{-17, -17}, {3, -17}, {-37, -17}, {-17, 3}, {-17, -37}}};
  // All five muzzles fire along one aim, so the shots hold their cross shape as they fly.
  run_counter_shooter(player, muzzles, sheet);
}
