/*
 * Each frame keeps the board unhittable and lets the base's crumble react to the player. It draws
 * through draw_crumbling.
 */
#include "enemies/step4.h"

namespace {

constexpr enemy_constants constants{.hp = 10, .width = 50, .height = 6, .power = 0, .shots = 0,
                                    .flags = enemy_flag::flying | enemy_flag::rideable};

}  // namespace

step4::step4() { build(constants); }

void step4::think(deer& player) {
  hold_unhittable();
  crumble(player);
  image = sheet_cell(board_sheet, 1);
}

void step4::draw() { draw_crumbling(); }
