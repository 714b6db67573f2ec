/*
 * The plain walker. Until it is beaten, patrol moves it 3 px a frame with ledge probing. Once in
 * state 10 it only runs the dying sequence, returning before patrol.
 */
#include "enemies/nochi2.h"

namespace {

constexpr enemy_constants constants{
    .hp = 40, .width = 50, .height = 50, .power = 20, .shots = 1, .flags = enemy_flag::contact};
constexpr image_group sheet = images("Image\\nochi01.png");
constexpr dying_sequence dying{.sheet = sheet, .frames = dying_frames::five_each, .cell = 2};

}  // namespace

nochi2::nochi2() {
  build(constants, {{elements::strike, ENEMY::resists}, {elements::slash, ENEMY::weak}});
}

void nochi2::think(deer&) {
  start_dying_when_beaten();
  if (state == 10) {
    run_dying(dying);
    return;
  }
  patrol(sheet, 3, ledge_rule::probe);
}
