/*
 * A flying ball whose speed comes from its current HP each frame. It passes that speed to bounce
 * for both axes and adds it to anim_counter, so both the motion and the roll speed up as it is
 * hurt.
 */
#include "enemies/laly2.h"

#include "enemies/flyer_common.h"

namespace {

constexpr enemy_constants constants{.hp = 300, .width = 50, .height = 50, .power = 40, .shots = 1,
                                    .flags = enemy_flag::flying | enemy_flag::contact};
constexpr image_group sheet = images("Image\\laly2.png");
constexpr dying_sequence dying{.sheet = sheet, .frames = dying_frames::alternating, .cell = 0};
// Its speed grows with the damage taken: 1 at 300 HP, 10 near 0.
constexpr int32_t speed_base = 330;
constexpr int32_t hp_per_speed = 30;

}  // namespace

laly2::laly2() { build(constants); }

void laly2::think(deer&) {
  start_dying_when_beaten();
  switch (state) {
    case 0: {
      image = sheet_cell(sheet, (anim_counter / 5) % 2);
      // Integer division: 300 HP gives 30 / 30 = 1, 150 HP gives 6, and 1 HP gives 329 / 30 = 10.
      const int32_t speed = (speed_base - hp) / hp_per_speed;
      bounce(*this, speed, speed);
      anim_counter += speed;
      // The counter goes back to 0 rather than subtracting 100, so a large speed does not carry
      // the overflow into the next cycle.
      if (anim_counter > 99) anim_counter = 0;
      break;
    }
    case 10:
      run_dying(dying);
      break;
    default:
      break;
  }
}

void laly2::draw() { draw_rolling(*this); }
