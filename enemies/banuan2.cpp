#include "enemies/banuan2.h"

#include <cmath>

namespace {

constexpr enemy_constants constants{.hp = 300, .width = 50, .height = 50, .power = 45, .shots = 2};
constexpr image_group sheet = images("Image\\banuan2.png");
constexpr int32_t speed = 3;
// One turn of the pillars every 120 frames of the walk cycle.
constexpr int32_t last_walk_anim = 119;
constexpr double radius = 200;
constexpr int32_t pillar_half_width = 30;
constexpr int32_t pillar_half_height = 60;

}  // namespace

banuan2::banuan2() { build(constants); }

void banuan2::think(deer&) {
  start_dying_when_beaten();
  fire_pillars_once();
  if (state == 0 || state == 1) {
    const double a = anim_counter * angles::two_pi / 120;
    const auto place_on_circle = [&](int32_t slot, double angle) {
      place_pillar(slot, centre_x(*this) + std::cos(angle) * radius - pillar_half_width,
                   centre_y(*this) + std::sin(angle) * radius - pillar_half_height);
    };
    place_on_circle(param_a, a);
    place_on_circle(param_b, a + angles::pi);
  }
  switch (state) {
    case 0:
      image = sheet_cell(sheet, 0);
      break;
    case 1:
      walk_step(speed, ledge_rule::probe);
      animate_walk(sheet, last_walk_anim);
      break;
    case 10:
      run_carrier_dying(sheet);
      break;
    default:
      break;
  }
}
