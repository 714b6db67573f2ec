/*
 * Each frame keeps this 300-px board unhittable, slides it 1 px with the base's slide, and shows
 * its own picture.
 */
#include "enemies/step3.h"

namespace {

constexpr enemy_constants constants{.hp = 10, .width = 300, .height = 6, .power = 0, .shots = 0,
                                    .flags = enemy_flag::flying | enemy_flag::rideable};
constexpr image_group picture = images("Image\\step3.png");
constexpr int32_t speed = 1;

}  // namespace

step3::step3() { build(constants); }

void step3::think(deer&) {
  hold_unhittable();
  slide(speed);
  image = picture;
}
