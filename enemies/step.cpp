/*
 * A still, unhittable board. Any nonzero param_a swaps its image for the blank one each frame.
 */
#include "enemies/step.h"

namespace {

constexpr enemy_constants constants{.hp = 10, .width = 50, .height = 6, .power = 0, .shots = 0,
                                    .flags = enemy_flag::flying | enemy_flag::rideable};

}  // namespace

step::step() { build(constants); }

void step::think(deer&) {
  hold_unhittable();
  image = param_a != 0 ? blank_image() : sheet_cell(board_sheet, 0);
}
