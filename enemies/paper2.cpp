#include "enemies/paper2.h"

#include <cmath>

namespace {

using angles::pi;

constexpr enemy_constants spirit{.hp = 400, .power = 30, .shots = 200};
constexpr image_group sheet = images("Image\\paper2.png");
constexpr int32_t cycle = 240;
constexpr int32_t last_ring_before = 200;
constexpr int32_t ring_every = 20;
constexpr int32_t ring_count = 14;
constexpr int32_t water_bullet = 76;

// The living frame: the sway, and a ring every 20 frames of the cycle.
void sway_firing_rings(ENEMY& e) {
  e.image = sheet_cell(sheet, (e.state_timer / 5) % 2);
  const int32_t t = ++e.state_timer;
  if (t == cycle) {
    e.state_timer = 0;
    return;
  }
  if (t < last_ring_before && t % ring_every == 0) {
    // Every other ring is turned by half a step.
    const double turn = ((t / ring_every) % 2) * pi / 14;
    fire_ring(e, {.power = e.power, .size = 30, .kind = water_bullet}, ring_count,
              [&](int32_t i) { return i * pi / 7 + turn; });
  }
  e.move(static_cast<int32_t>(std::sin(t * pi / 120) * 5), 0);
}

}  // namespace

paper2::paper2() { build_paper(spirit); }

void paper2::think(deer&) {
  live_or_die([&] { sway_firing_rings(*this); }, paper_dying(sheet));
}
