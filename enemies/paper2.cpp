#include "enemies/paper2.h"

#include <cmath>

namespace {

constexpr enemy_constants spirit{.hp = 400, .power = 30, .shots = 200};
constexpr image_group sheet = images("Image\\paper2.png");
constexpr int32_t cycle = 240;
constexpr int32_t last_ring_before = 200;
constexpr int32_t ring_every = 20;
constexpr int32_t ring_count = 14;
constexpr int32_t water_bullet = 76;

}  // namespace

paper2::paper2() { build_paper(spirit); }

void paper2::think(deer&) {
  using angles::pi;
  start_dying_when_beaten();
  switch (state) {
    case 0: {
      image = sheet_cell(sheet, (state_timer / 5) % 2);
      const int32_t t = ++state_timer;
      if (t == cycle) {
        state_timer = 0;
        break;
      }
      if (t < last_ring_before && t % ring_every == 0) {
        // Every other ring is turned by half a step.
        const double turn = ((t / ring_every) % 2) * pi / 14;
        fire_ring(*this, {.power = power, .size = 30, .kind = water_bullet}, ring_count,
                  [&](int32_t i) { return i * pi / 7 + turn; });
      }
      move(static_cast<int32_t>(std::sin(t * pi / 120) * 5), 0);
      break;
    }
    case 10:
      run_dying(paper_dying(sheet));
      break;
    default:
      break;
  }
}
