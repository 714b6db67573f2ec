#include "enemies/goalkun.h"

#include "core/draw.h"

namespace {

constexpr enemy_constants constants{
    .hp = 10, .width = 50, .height = 50, .power = 0, .shots = 0, .flags = enemy_flag::flying};
constexpr image_group sheet = images("Image\\goal.png");

}  // namespace

goalkun::goalkun() { build(constants); }

void goalkun::think(deer&) {
  hold_unhittable();
  state_timer = state_timer > last_phase - 1 ? 0 : state_timer + 1;
}

std::array<goalkun::layer, goalkun::layer_count> goalkun::emblem(int32_t t) {
  using angles::pi;
  // The outer emblem turns once a cycle; the inner one turns back twice,
  // with four fainter copies trailing 12, 9, 6 and 3 frames behind.
  return {{
      {0, t * pi / 120, 190},
      {1, -(t - 12) * pi / 60, 70},
      {1, -(t - 9) * pi / 60, 100},
      {1, -(t - 6) * pi / 60, 130},
      {1, -(t - 3) * pi / 60, 160},
      {1, -t * pi / 60, 190},
  }};
}

void goalkun::draw() {
  const int32_t cx = x + width / 2;
  const int32_t cy = y + height / 2;
  for (const layer& l : emblem(state_timer)) {
    draw_world_image_rotated_alpha(cx, cy, 1.0, l.angle, sheet_cell(sheet, l.cell), l.alpha);
  }
}
