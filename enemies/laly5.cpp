/*
 * Each frame first checks for defeat; in state 10 it plays the alternating dying pictures of its
 * sheet, and in every other state it hands the sheet and the five-angle spread to aim_and_drift.
 */
#include "enemies/laly5.h"

#include <array>

namespace {

constexpr enemy_constants constants{
    .hp = 180, .width = 50, .height = 50, .power = 30, .shots = 100, .flags = enemy_flag::flying};
constexpr image_group sheet = images("Image\\laly4.png");
// Offsets in radians round the aim: straight on, then a twentieth and a tenth of a half turn each
// way.
constexpr std::array<double, 5> spread{0.0, angles::pi / 20, -angles::pi / 20, angles::pi / 10,
                                       -angles::pi / 10};
constexpr dying_sequence dying{.sheet = sheet, .frames = dying_frames::alternating, .cell = 0};

}  // namespace

laly5::laly5() { build(constants); }

void laly5::think(deer& player) {
  start_dying_when_beaten();
  if (state == 10) {
    run_dying(dying);
  } else {
    aim_and_drift(player, sheet, spread);
  }
}
