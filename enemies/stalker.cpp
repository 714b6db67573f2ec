#include "enemies/stalker.h"

#include <cmath>
#include <optional>

#include "core/draw.h"

namespace {

constexpr enemy_constants constants{
    .hp = 1000, .width = 50, .height = 50, .power = 50, .shots = 100, .flags = enemy_flag::flying};
constexpr image_group picture = images("Image\\stalker.png");
constexpr int32_t radius = 150;
constexpr int32_t cycle_end = 520;
constexpr int32_t spear = 87;
constexpr int32_t shimmer_copies = 9;

// A stop on one side of the player: from below, left, above and right.
struct stop {
  int32_t frame = 0;
  double shot_angle = 0.0;
};
constexpr stop stops[] = {
    {130, angles::three_half_pi}, {260, 0.0}, {390, angles::half_pi}, {520, angles::pi}};

// The orbit angle at frame d of the cycle: a quarter turn in 100 frames,
// then 30 frames still on each side. The stop frames and the wrap have none.
std::optional<double> orbit_angle(int32_t d) {
  using angles::pi;
  if (d < 100) return d * pi / 200;
  if (d <= 129) return angles::half_pi;
  if (d >= 131 && d <= 229) return (d - 30) * pi / 200;
  if (d >= 230 && d <= 259) return pi;
  if (d >= 261 && d <= 359) return (d - 60) * pi / 200;
  if (d >= 360 && d <= 389) return angles::three_half_pi;
  if (d >= 391 && d <= 489) return (d - 90) * pi / 200;
  if (d >= 490 && d <= 519) return angles::two_pi;
  return std::nullopt;
}

}  // namespace

stalker::stalker() {
  build(constants);
  image = picture;
}

void stalker::think(deer& player) {
  hold_unhittable();
  start_dying_when_beaten();
  if (state != 0) return;
  const int32_t d = ++state_timer;
  if (const std::optional<double> theta = orbit_angle(d)) {
    x = static_cast<int32_t>(std::cos(*theta) * radius + centre_x(player) - width / 2);
    y = static_cast<int32_t>(std::sin(*theta) * radius + centre_y(player) - width / 2);
  }
  for (const stop& s : stops) {
    if (d == s.frame) fire_from_centre(power, 30, s.shot_angle, spear);
  }
  if (d > cycle_end) state_timer = 0;
}

void stalker::draw() {
  Czanzou::draw(110);
  // Copies jittered a pixel or two, the largest faintest.
  for (int32_t k = shimmer_copies; k >= 1; --k) {
    const int32_t rx = random_up_to(2);
    const int32_t ry = random_up_to(2);
    draw_world_image_rotated_alpha(centre_x(*this) + k * (rx - 1), centre_y(*this) + k * (ry - 1),
                                   1 + k / 9.0, 0.0, image, 12 * (10 - k));
  }
  draw_shots();
}
