/*
 * An 80 hp walker that hurts on touch, resists slashes and is weak to pierce. Outside state 10,
 * where the five-each dying sequence runs, it patrols at speed 6, probing for ledges.
 */
#include "enemies/uranochi.h"

namespace {

constexpr enemy_constants constants{
    .hp = 80, .width = 50, .height = 50, .power = 45, .shots = 1, .flags = enemy_flag::contact};
constexpr image_group sheet = images("Image\\nochi09.png");
constexpr dying_sequence dying{.sheet = sheet, .frames = dying_frames::five_each, .cell = 2};

}  // namespace

uranochi::uranochi() {
  build(constants, {{elements::slash, ENEMY::resists}, {elements::pierce, ENEMY::weak}});
}

void uranochi::think(deer&) {
  start_dying_when_beaten();
  if (state == 10) {
    run_dying(dying);
    return;
  }
  patrol(sheet, 6, ledge_rule::probe);
}
