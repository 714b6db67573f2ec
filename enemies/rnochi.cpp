/*
 * Builds the 60 HP fast walker, resisting strike and weak to slash, and each frame either plays
 * its dying frames or patrols.
 */
#include "enemies/rnochi.h"

namespace {

constexpr enemy_constants constants{
    .hp = 60, .width = 50, .height = 50, .power = 30, .shots = 1, .flags = enemy_flag::contact};
constexpr image_group sheet = images("Image\\nochi02.png");
constexpr dying_sequence dying{.sheet = sheet, .frames = dying_frames::five_each, .cell = 2};

}  // namespace

rnochi::rnochi() {
  build(constants, {{elements::strike, ENEMY::resists}, {elements::slash, ENEMY::weak}});
}

void rnochi::think(deer&) {
  start_dying_when_beaten();
  // While in state 10 the dying sequence runs instead of the patrol, so a beaten walker stops
  // moving.
  if (state == 10) {
    run_dying(dying);
    return;
  }
  patrol(sheet, 4, ledge_rule::none);
}
