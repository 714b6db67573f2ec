#include "enemies/step5.h"

namespace {

constexpr enemy_constants constants{.hp = 10, .width = 50, .height = 6, .power = 0, .shots = 0,
                                    .flags = enemy_flag::flying | enemy_flag::rideable};
constexpr int32_t speed = 3;

}  // namespace

step5::step5() { build(constants); }

// The stand-on test sees the board where this frame's slide left it.
void step5::think(deer& player) {
  hold_unhittable();
  slide(speed);
  crumble(player);
  image = sheet_cell(board_sheet, 1);
}

void step5::draw() { draw_crumbling(); }
