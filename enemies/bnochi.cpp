/*
 * Builds a nochi walker that resists strike and is weak to slash. It patrols at 5 px a frame,
 * probing ledges, until its dying sequence takes over.
 */
#include "enemies/bnochi.h"

namespace {

constexpr enemy_constants constants{
    .hp = 80, .width = 50, .height = 50, .power = 45, .shots = 1, .flags = enemy_flag::contact};
constexpr image_group sheet = images("Image\\nochi08.png");
constexpr dying_sequence dying{.sheet = sheet, .frames = dying_frames::five_each, .cell = 2};

}  // namespace

bnochi::bnochi() {
  build(constants, {{elements::strike, ENEMY::resists}, {elements::slash, ENEMY::weak}});
}

void bnochi::think(deer&) {
  start_dying_when_beaten();
  if (state == 10) {
    run_dying(dying);
    return;
  }
  patrol(sheet, 5, ledge_rule::probe);
}
