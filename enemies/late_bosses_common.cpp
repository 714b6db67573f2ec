/*
 * Small helpers for the late bosses: a trail pose from the body's own place and image, facing by
 * comparing centres, and effects played with fixed arguments.
 */
#include "enemies/late_bosses_common.h"

namespace late_bosses {

void trail_pose(ENEMY& body, int32_t counter) {
  body.record(3, counter, 5, body.x, body.y, body.image, body.facing);
}

void face_strictly(UNIT& body, const UNIT& player) {
  body.facing = centre_x(body) < centre_x(player) ? 1 : 0;
}

void play_effect(sound_ref effect) { play_sound(effect, 1, 1); }

}  // namespace late_bosses
