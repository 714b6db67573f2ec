/*
 * The big worm has 300 hit points and 20 shot slots. Its five spread angles of 0, plus or minus 6
 * and plus or minus 12 degrees go to the same worm_cycle.
 */
#include "enemies/mimizu3.h"

#include <array>

namespace {

constexpr enemy_constants constants{
    .hp = 300, .width = 100, .height = 50, .power = 30, .shots = 20};
constexpr image_group sheet = images("Image\\mimizu03.png");
constexpr std::array<double, 5> spread{0.0, angles::pi / 30, -angles::pi / 30, angles::pi / 15,
                                       -angles::pi / 15};

}  // namespace

mimizu3::mimizu3() { build(constants, {{elements::wind, ENEMY::weak}}); }

void mimizu3::think(deer& player) {
  start_dying_when_beaten();
  worm_cycle(player, sheet, spread);
}
