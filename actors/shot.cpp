/*
 * Gives each attack slot its movement against the live stage's tile map and hands its per-frame
 * work to routines looked up by kind in shot_kinds. Kind routines set the box, call move with a
 * probe mode and read its 1-for-stopped result. on_hit decides whether a shot is freed or enters
 * another phase. A free slot is made by copying a fresh default shot over the old one, so a
 * routine that calls reset leaves a free slot behind.
 */
#include "actors/shot.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "actors/shot_kinds.h"
#include "core/globals.h"
#include "core/image_catalogue.h"
#include "core/stage.h"

namespace {

constexpr int32_t mari_swing_kind = 30;
constexpr int32_t mari_thrust_start = 500;

// Kinds that vanish on their first hit; every other kind passes through.
constexpr std::array<int32_t, 17> vanishing_kinds{
    3, 5, 20, 26, 31, 34, 56, 61, 69, 76, 80, 83, 84, 101, 102, 103, 104};
constexpr int32_t two_phase_kind = 93;

bool passable(int32_t code) { return code == 0 || code == tilemap::slowing_code; }

int32_t code_at(const STAGE& stage, double px, double py) {
  return stage.map.tile_at(static_cast<int32_t>(px), static_cast<int32_t>(py));
}

double direction_of(double d) { return d > 0 ? 1.0 : -1.0; }

}  // namespace

shot::shot() : image(blank_image()) {}

// Every field, image included, goes back to its constructor value.
void shot::reset() { *this = shot(); }

void shot::set_angle(double new_angle) { angle = new_angle; }

void shot::set_hits_enemies() { hits_enemies_flag = 1; }

int32_t shot::hits_enemies() const { return hits_enemies_flag; }

void shot::set_age(int32_t n) { age = n; }

int32_t shot::get_age() const { return age; }

void shot::place_at(double at_x, double at_y) {
  if (kind != mari_swing_kind) {
    x = at_x;
    y = at_y;
    return;
  }
  // Before the thrust, angle 0 puts the box to the left of the owner's point and angle 1 on it;
  // any other angle leaves the position as it was.
  if (age < mari_thrust_start) {
    if (angle == 0) {
      x = at_x - width;
      y = at_y;
    } else if (angle == 1) {
      x = at_x;
      y = at_y;
    }
    return;
  }
  // The thrust goes 10 pixels a frame diagonally up and forward, then back.
  const int32_t c = age < 516 ? age - mari_thrust_start : 530 - age;
  // c climbs from 0 to 15 over ages 500 to 515, then drops from 14 at age 516 to 0 at age 530; at
  // age 510 the box is 100 pixels up.
  if (angle == 0) {
    x = at_x - width - 10.0 * c;
  } else {
    // With angle 1 the factor is -10, so x = at_x + 10c and the thrust goes right.
    x = at_x - (10.0 - 20.0 * angle) * c;
  }
  y = at_y - 10.0 * c;
}

int32_t shot::move(double dx, double dy, int32_t probe_mode) {
  switch (probe_mode) {
    case 0:
      return move_corners(dx, dy);
    case 1:
      return move_bottom_centre(dx, dy);
    case 2:
      return move_centre(dx, dy);
    default:
      // An unknown probe mode neither moves nor stops the shot.
      return 0;
  }
}

// Whole-pixel steps; a fraction left over costs one more step.
int32_t shot::move_corners(double dx, double dy) {
  if (current_stage == nullptr) return 1;
  const STAGE& stage = *current_stage;
  // left counts down while above 0, so dx 2.5 takes three whole steps (2.5, 1.5, 0.5) and moves 3
  // pixels.
  for (double left = std::fabs(dx); left > 0; left -= 1) {
    const bool right = dx > 0;
    const double column = right ? x + width : x - 1;
    const int32_t top = code_at(stage, column, y);
    const int32_t bottom = code_at(stage, column, y + height - 1);
    // An empty top over a slowing bottom passes, but a slowing top over an empty bottom blocks.
    const bool free_pair = (top == 0 && bottom == 0) ||
                           (top == tilemap::slowing_code && bottom == tilemap::slowing_code) ||
                           (top == 0 && bottom == tilemap::slowing_code);
    if (!free_pair) return 1;
    // The map edge is tested only after the tiles; the left edge stops at x 0.
    if (right ? x + width >= stage.map.width : x <= 0) return 1;
    x += right ? 1 : -1;
  }
  for (double left = std::fabs(dy); left > 0; left -= 1) {
    const bool down = dy > 0;
    const double row = down ? y + height : y - 1;
    const int32_t first = code_at(stage, x, row);
    const int32_t last = code_at(stage, x + width - 1, row);
    // Unlike the sideways pair, a mixed empty and slowing pair blocks here.
    const bool free_pair = (first == 0 && last == 0) ||
                           (first == tilemap::slowing_code && last == tilemap::slowing_code);
    if (!free_pair) return 1;
    // Only downward steps test the map edge; rising has no top limit.
    if (down && y + height >= stage.map.height) return 1;
    y += down ? 1 : -1;
  }
  return 0;
}

int32_t shot::move_bottom_centre(double dx, double dy) {
  if (current_stage == nullptr) return 1;
  const STAGE& stage = *current_stage;
  for (double left = std::fabs(dx); left > 0; left -= 1) {
    const double step = direction_of(dx);
    if (!passable(code_at(stage, x + width / 2 + step, y + height - 1))) return 1;
    x += step;
  }
  for (double left = std::fabs(dy); left > 0; left -= 1) {
    // The probe is always the point just below the box, even when dy is negative.
    if (!passable(code_at(stage, x + width / 2, y + height))) return 1;
    y += direction_of(dy);
  }
  return 0;
}

// Whole steps are probed; the fraction left is added without a probe.
int32_t shot::move_centre(double dx, double dy) {
  if (current_stage == nullptr) return 1;
  const STAGE& stage = *current_stage;
  double left = std::fabs(dx);
  for (; left >= 1; left -= 1) {
    const double step = direction_of(dx);
    if (!passable(code_at(stage, x + width / 2 + step, y + height / 2))) return 1;
    x += step;
  }
  // After the loop left lies in [0, 1): dx = -2.5 gives two probed steps of -1, then x moves by
  // -0.5 unchecked.
  x += direction_of(dx) * left;
  left = std::fabs(dy);
  for (; left >= 1; left -= 1) {
    const double step = direction_of(dy);
    if (!passable(code_at(stage, x + width / 2, y + height / 2 + step))) return 1;
    y += step;
  }
  y += direction_of(dy) * left;
  return 0;
}

void shot::on_hit() {
  if (std::find(vanishing_kinds.begin(), vanishing_kinds.end(), kind) !=
      vanishing_kinds.end()) {
    reset();
  } else if (kind == two_phase_kind) {
    mode = 1;
    age = 240;
  }
}

void shot::update() {
  // A kind with no update routine does nothing each frame.
  if (const auto routine = shot_kinds::routines_of(kind).update) routine(*this);
}

void shot::draw() const {
  if (const auto routine = shot_kinds::routines_of(kind).draw) routine(*this);
}
