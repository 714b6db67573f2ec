/*
 * Each frame keeps the board unhittable, slides it 2 px with the base's slide, and shows board
 * cell 0.
 */
#include "enemies/step2.h"

namespace {

constexpr enemy_constants constants{.hp = 10, .width = 50, .height = 6, .power = 0, .shots = 0,
                                    .flags = enemy_flag::flying | enemy_flag::rideable};
constexpr int32_t speed = 2;

}  // namespace

step2::step2() { build(constants); }

void step2::think(deer&) {
  hold_unhittable();
  slide(speed);
  image = sheet_cell(board_sheet, 0);
}
