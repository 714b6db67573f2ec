/*
 * A 50 hp sprinter whose body hurts on touch. Each frame it checks for defeat first, plays the
 * fixed dying sequence in state 10, and otherwise runs the shared sprint with ledge probing.
 */
#include "enemies/tintara2.h"

namespace {

constexpr enemy_constants constants{
    .hp = 50, .width = 50, .height = 100, .power = 50, .shots = 1, .flags = enemy_flag::contact};
constexpr image_group sheet = images("Image\\tintara01.png");
constexpr dying_sequence dying{
    .sheet = sheet, .frames = dying_frames::fixed, .cell = 2, .blink_from = 1};

}  // namespace

tintara2::tintara2() { build(constants); }

void tintara2::think(deer&) {
  start_dying_when_beaten();
  if (state == 10) {
    run_dying(dying);
    return;
  }
  sprint(sheet, ledge_rule::probe);
}
