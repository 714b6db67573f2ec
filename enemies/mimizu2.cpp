/*
 * The same worm with 60 hit points, whose spread of three angles (0 and plus or minus 30 degrees)
 * is handed to worm_cycle.
 */
#include "enemies/mimizu2.h"

#include <array>

namespace {

constexpr enemy_constants constants{.hp = 60, .width = 100, .height = 50, .power = 30, .shots = 10};
constexpr image_group sheet = images("Image\\mimizu02.png");
constexpr std::array<double, 3> spread{0.0, angles::pi / 6, -angles::pi / 6};

}  // namespace

mimizu2::mimizu2() { build(constants, {{elements::wind, ENEMY::weak}}); }

void mimizu2::think(deer& player) {
  start_dying_when_beaten();
  worm_cycle(player, sheet, spread);
}
