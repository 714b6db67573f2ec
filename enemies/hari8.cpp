#include "enemies/hari8.h"

#include <array>
#include <cstddef>

namespace {

constexpr enemy_constants constants = spike_constants(100, 100, enemy_flag::flying);
constexpr image_group picture = images("Image\\hari3.png");

// Right, down, left, up, 3 px a frame.
struct leg {
  int32_t dx = 0;
  int32_t dy = 0;
};
constexpr std::array<leg, 4> legs{{{3, 0}, {0, 3}, {-3, 0}, {0, -3}}};

}  // namespace

hari8::hari8() {
  build(constants);
  image = picture;
}

// param_a is the leg; a leg outside the four leaves it where it is.
void hari8::think(deer&) {
  hold_spike();
  if (param_a < 0 || param_a >= static_cast<int32_t>(legs.size())) return;
  const leg& now = legs[static_cast<std::size_t>(param_a)];
  if (move_optional_platforms(now.dx, now.dy, false) == 1) {
    param_a = (param_a + 1) % static_cast<int32_t>(legs.size());
  }
}
