/*
 * Holds the bombing run that both forms share. bomb_site_at maps an index to one of the three
 * sites, or to null. run_bombing is called every frame with the caller's timer and the run's
 * start; it fires the target sign, then the first bomb, then a spiral laid by lay_spiral, which
 * counts its bombs in the enemy's param_a.
 */
#include "enemies/godmari_common.h"

#include <cmath>
#include <cstddef>

namespace {

constexpr int32_t target_sign = 119;
constexpr int32_t explosion = 36;
constexpr int32_t bomb_after = 30;
constexpr int32_t spiral_after = 70;
constexpr int32_t spiral_frames = 50;
constexpr int32_t bombs_per_frame = 5;

// Five bombs further along the spiral: bomb n at angle n * 2pi / 20 and
// distance 3n + 260. param_a counts the bombs, from 0 when a spiral begins.
void lay_spiral(ENEMY& e, const bomb_site& site, int32_t power) {
  for (int32_t i = 0; i < bombs_per_frame; ++i) {
    const int32_t n = e.param_a;
    const double a = n * angles::two_pi / 20;
    const double d = 3 * n + 260;
    e.fire_shot(power, static_cast<int32_t>(site.bomb_x + std::cos(a) * d),
                static_cast<int32_t>(site.bomb_y + std::sin(a) * d), 0, explosion);
    ++e.param_a;
  }
}

}  // namespace

const bomb_site* bomb_site_at(int32_t index) {
  if (index < 0 || index >= static_cast<int32_t>(bomb_sites.size())) return nullptr;
  return &bomb_sites[static_cast<std::size_t>(index)];
}

void run_bombing(ENEMY& e, const bomb_site* site, bombing_power power, int32_t t, int32_t start) {
  if (site == nullptr) return;
  if (t == start) e.fire_shot(power.sign, site->target_x, site->target_y, 0, target_sign);
  if (t == start + bomb_after) e.fire_shot(power.bombs, site->bomb_x, site->bomb_y, 0, explosion);
  const int32_t spiral_from = start + spiral_after;
  if (t >= spiral_from && t < spiral_from + spiral_frames) {
    e.image = sheet_cell(godmari_sheet, 4 + (t / 2) % 2);
    // The count is zeroed before the first lay. A spiral lays only on even frames, so one starting
    // at 160 lays 25 times, 125 bombs in all, the last 3 * 124 + 260 = 632 px out.
    if (t == spiral_from) e.param_a = 0;
    if (t % 2 == 0) lay_spiral(e, *site, power.bombs);
  }
}
