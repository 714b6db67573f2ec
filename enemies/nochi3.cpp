/*
 * A 200x200 giant nochi that resists strikes and is weak to slashes. All its behaviour is
 * roll_and_act with these numbers: a jump speed of 25 with jump_from 95, 4 px a frame in the air,
 * 2 on foot, and rings_at_top set.
 */
#include "enemies/nochi3.h"

namespace {

constexpr enemy_constants constants{
    .hp = 200, .width = 200, .height = 200, .power = 30, .shots = 50, .flags = enemy_flag::contact};
constexpr giant_numbers numbers{.sheet = images("Image\\nochi03.png"),
                                             .air_speed = 4,
                                             .walk_speed = 2,
                                             .jump_from = 95,
                                             .jump_speed = 25,
                                             .rings_at_top = true};

}  // namespace

nochi3::nochi3() {
  build(constants, {{elements::strike, ENEMY::resists}, {elements::slash, ENEMY::weak}});
}

void nochi3::think(deer& player) { roll_and_act(player, numbers); }
