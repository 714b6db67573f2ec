/*
 * A flying contact ball on laly's sheet that animates in place in state 0 and is drawn rolling.
 * Only state 0 and the dying state 10 do anything, so any other state leaves it frozen on its last
 * image.
 */
#include "enemies/laly4.h"

namespace {

constexpr enemy_constants constants{.hp = 20,
                                    .width = 50,
                                    .height = 50,
                                    .power = 40,
                                    .shots = 1,
                                    .flags = enemy_flag::flying | enemy_flag::contact};
constexpr image_group sheet = images("Image\\laly.png");
constexpr dying_sequence dying{.sheet = sheet, .frames = dying_frames::alternating, .cell = 0};

}  // namespace

laly4::laly4() { build(constants); }

void laly4::think(deer&) {
  start_dying_when_beaten();
  if (state == 10) {
    run_dying(dying);
    return;
  }
  // Only state 0 animates; any other state keeps the current image.
  if (state == 0) animate(sheet, 5, 99, 2);
}

void laly4::draw() { draw_rolling(*this); }
