/*
 * A flyer that shares spreading_flyer's aim-and-drift behaviour; this file supplies only its
 * sheet, its stats and its fan. State 10 runs the dying sequence, and every other state is handed
 * to aim_and_drift.
 */
#include "enemies/laly3.h"

#include <array>

namespace {

constexpr enemy_constants constants{
    .hp = 80, .width = 50, .height = 50, .power = 15, .shots = 100, .flags = enemy_flag::flying};
constexpr image_group sheet = images("Image\\laly3.png");
// A centre pellet with one pellet pi/20, that is 9 degrees, to each side.
constexpr std::array<double, 3> spread{0.0, angles::pi / 20, -angles::pi / 20};
constexpr dying_sequence dying{.sheet = sheet, .frames = dying_frames::alternating, .cell = 0};

}  // namespace

laly3::laly3() { build(constants); }

void laly3::think(deer& player) {
  start_dying_when_beaten();
  if (state == 10) {
    run_dying(dying);
  } else {
    aim_and_drift(player, sheet, spread);
  }
}
