/*
 * Swings the carrier's two pillars round its centre on a 200 px circle, half a turn apart.
 */
#include "enemies/banuan2.h"

#include <cmath>

namespace {

constexpr enemy_constants constants{.hp = 300, .width = 50, .height = 50, .power = 45, .shots = 2};
constexpr image_group sheet = images("Image\\banuan2.png");
// One turn of the pillars every 120 frames of the walk cycle.
constexpr carrier_walk walk{.speed = 3, .ledge = ledge_rule::probe, .last_anim = 119};
constexpr double radius = 200;
constexpr int32_t pillar_half_width = 30;
constexpr int32_t pillar_half_height = 60;

}  // namespace

banuan2::banuan2() { build(constants); }

void banuan2::think(deer&) {
  think_carrier(sheet, walk, [&] {
    // One turn per 120 counts of the walk cycle, so count 30 gives a quarter turn.
    const double a = anim_counter * angles::two_pi / 120;
    const auto place_on_circle = [&](int32_t slot, double angle) {
      // The 30 and 60 px offsets put the pillar's middle, not its corner, on the circle.
      place_pillar(slot, centre_x(*this) + std::cos(angle) * radius - pillar_half_width,
                   centre_y(*this) + std::sin(angle) * radius - pillar_half_height);
    };
    place_on_circle(param_a, a);
    place_on_circle(param_b, a + angles::pi);
  });
}
