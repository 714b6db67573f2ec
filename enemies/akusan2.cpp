/*
 * An akusan of 40 hit points that starts dying once beaten, and until then walks and fires its
 * rolling ball through the shared walk_and_fire step; state 10 runs the alternating dying.
 */
#include "enemies/akusan2.h"

namespace {

constexpr enemy_constants constants{.hp = 40, .width = 50, .height = 50, .power = 40, .shots = 30};
constexpr image_group sheet = images("Image\\akusan2.png");
constexpr int32_t rolling_ball = 58;
constexpr dying_sequence dying{.sheet = sheet, .frames = dying_frames::alternating, .cell = 0};

}  // namespace

akusan2::akusan2() { build(constants); }

void akusan2::think(deer& player) {
  start_dying_when_beaten();
  if (state == 10) {
    run_dying(dying);
  } else {
    walk_and_fire(player, sheet, rolling_ball);
  }
}
