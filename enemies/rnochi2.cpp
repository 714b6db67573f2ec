/*
 * Builds the 200x200 giant with 600 HP, resisting strike and weak to slash, and passes every frame
 * to roll_and_act with its own sheet, walk and air speeds, and jump numbers.
 */
#include "enemies/rnochi2.h"

namespace {

constexpr enemy_constants constants{
    .hp = 600, .width = 200, .height = 200, .power = 45, .shots = 1, .flags = enemy_flag::contact};
constexpr giant_numbers numbers{.sheet = images("Image\\nochi07.png"),
                                             .air_speed = 3,
                                             .walk_speed = 1,
                                             .jump_from = 92,
                                             .jump_speed = 17};

}  // namespace

rnochi2::rnochi2() {
  build(constants, {{elements::strike, ENEMY::resists}, {elements::slash, ENEMY::weak}});
}

void rnochi2::think(deer& player) { roll_and_act(player, numbers); }
