// Units move pixel by pixel against the live stage's tile map and its
// rideable platforms. Code 0 is empty, code 5 passable but costly, every
// other code blocks; the map's left, right and bottom edges block, its top
// does not.
#include <algorithm>

#include "actors/unit.h"
#include "core/globals.h"
#include "core/stage.h"

namespace {

enum class probe { open, slowed, blocked };

constexpr int32_t probe_spacing = 10;

probe merge(probe so_far, int32_t code) {
  if (so_far == probe::blocked) return so_far;
  if (code != 0 && code != tilemap::slowing_code) return probe::blocked;
  if (code == tilemap::slowing_code) return probe::slowed;
  return so_far;
}

// A column of the map at x, rows top .. top + length - 1: every tenth pixel
// from the first, then the last.
probe probe_column(const STAGE& stage, int32_t x, int32_t top, int32_t length) {
  const int32_t last = std::max(length, 1) - 1;
  probe result = probe::open;
  for (int32_t k = 0; k < last; k += probe_spacing) {
    result = merge(result, stage.map.tile_at(x, top + k));
  }
  return merge(result, stage.map.tile_at(x, top + last));
}

// A row of the map at y; a downward probe also stands on platforms.
probe probe_row(const STAGE& stage, int32_t y, int32_t left, int32_t length,
                bool platforms) {
  const int32_t last = std::max(length, 1) - 1;
  probe result = probe::open;
  auto read = [&](int32_t px) {
    result = merge(result, stage.map.tile_at(px, y));
    if (platforms && stage.platform_at(px, y) == 1) result = probe::blocked;
  };
  for (int32_t k = 0; k < last; k += probe_spacing) read(left + k);
  read(left + last);
  return result;
}

}  // namespace

int32_t UNIT::move(int32_t dx, int32_t dy) {
  return move_optional_platforms(dx, dy, true);
}

int32_t UNIT::move_optional_platforms(int32_t dx, int32_t dy,
                                      bool land_on_platforms) {
  if (move_horizontal(dx) == 1) return 1;
  return move_vertical(dy, land_on_platforms);
}

int32_t UNIT::move_horizontal(int32_t dx) {
  if (dx == 0) return 0;
  if (current_stage == nullptr) return 1;
  const STAGE& stage = *current_stage;
  int32_t budget = dx;
  if (dx > 0) {
    while (budget > 0) {
      const probe p = probe_column(stage, x + width, y, height);
      if (p == probe::blocked || x + width >= stage.map.width) return 1;
      x += 1;
      budget -= p == probe::slowed ? 2 : 1;
    }
    return 0;
  }
  while (budget < 0) {
    const probe p = probe_column(stage, x - 1, y, height);
    if (p == probe::blocked || x < 1) return 1;
    x -= 1;
    budget += p == probe::slowed ? 2 : 1;
  }
  return 0;
}

int32_t UNIT::move_vertical(int32_t dy, bool land_on_platforms) {
  if (dy == 0) return 0;
  if (current_stage == nullptr) return 1;
  const STAGE& stage = *current_stage;
  int32_t budget = dy;
  if (dy > 0) {
    while (budget > 0) {
      const probe p = probe_row(stage, y + height, x, width, land_on_platforms);
      if (p == probe::blocked || y + height >= stage.map.height) return 1;
      y += 1;
      budget -= p == probe::slowed ? 4 : 1;
    }
    return 0;
  }
  // Rising is never slowed, and above the map every point is empty.
  while (budget < 0) {
    if (probe_row(stage, y - 1, x, width, false) == probe::blocked) return 1;
    y -= 1;
    budget += 1;
  }
  return 0;
}

int32_t UNIT::apply_gravity() {
  constexpr int32_t fastest_fall = -11;
  if (vspeed > fastest_fall) vspeed -= 1;
  const int32_t stopped = move(0, -vspeed);
  grounded = stopped;
  if (stopped == 0) {
    if (state < 2) state = 0;
  } else if (vspeed >= 0) {
    // A ceiling: fall from it next frame.
    grounded = 0;
    vspeed = 0;
  } else {
    if (state == 0) state = 1;
    vspeed = 0;
  }
  return stopped;
}
