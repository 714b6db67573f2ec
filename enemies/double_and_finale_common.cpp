/*
 * Helpers the finale bosses call frame by frame: a slot lookup that also checks the shot's kind,
 * steps with or against the facing, the bob with its rise, sound effects with fixed arguments, and
 * clamped opacities.
 */
#include "enemies/double_and_finale_common.h"

#include <algorithm>

namespace finale_bosses {

namespace {

constexpr int32_t bob_step = 5;

}  // namespace

shot* kept_shot(UNIT& owner, int32_t slot, int32_t kind) {
  shot* kept = owner.shot_at(slot);
  if (kept == nullptr || kept->kind != kind) return nullptr;
  return kept;
}

int32_t step_forward(UNIT& body, int32_t speed) {
  // Facing 1 gives +speed and facing 0 gives -speed; step_backward negates the same factor.
  return body.move((2 * body.facing - 1) * speed, 0);
}

int32_t step_backward(UNIT& body, int32_t speed) {
  return body.move((1 - 2 * body.facing) * speed, 0);
}

void bob(UNIT& body, image_group sheet, int32_t n) {
  body.image = sheet_cell(sheet, (n % 20) / 10);
  if (n >= 10 && n <= 19) body.move(0, bob_step);
  if (n >= 40 && n <= 49) bob_up(body);
}

void bob_up(UNIT& body) { body.move(0, -bob_step); }

void play_effect(sound_ref effect) { play_sound(effect, 1, 1); }

int32_t opacity(int32_t value) { return std::clamp(value, 0, 255); }

}  // namespace finale_bosses
