/*
 * The plainest worm has 40 hit points and is weak to wind. Its whole behaviour is worm_cycle,
 * given a one-angle spread of 0.0.
 */
#include "enemies/mimizu1.h"

#include <array>

namespace {

constexpr enemy_constants constants{.hp = 40, .width = 100, .height = 50, .power = 30, .shots = 10};
constexpr image_group sheet = images("Image\\mimizu01.png");
constexpr std::array<double, 1> spread{0.0};

}  // namespace

mimizu1::mimizu1() { build(constants, {{elements::wind, ENEMY::weak}}); }

void mimizu1::think(deer& player) {
  start_dying_when_beaten();
  worm_cycle(player, sheet, spread);
}
