// What the father, the arena flyers and the ground giants share: their
// 28-frame dying, the trail poses of their dashes, facing the player only
// when he stands strictly to the right, and their sound effects.
#pragma once

#include <cstdint>

#include "core/sound_catalogue.h"
#include "enemies/enemy_common.h"

namespace late_bosses {

// Dying pictures from cell, without a blink; the body is gone at timer 28.
constexpr dying_sequence dying_in_28(image_group sheet, dying_frames frames, int32_t cell) {
  return dying_sequence{.sheet = sheet, .frames = frames, .cell = cell, .blink_from = 28,
                        .end = 28};
}

// The body's pose every third count, at most five; none while counter < 0.
void trail_pose(ENEMY& body, int32_t counter);

// facing 1 when the body's centre is left of the player's; level faces left.
void face_strictly(UNIT& body, const UNIT& player);

void play_effect(sound_ref effect);

}  // namespace late_bosses
