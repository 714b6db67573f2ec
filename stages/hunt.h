// The hunts: cleared by the death of one named enemy, the hunt target,
// element 0 of its array (the stage's first placement from that array).
// A guard on the kill count (or the spawn count) keeps the test from
// passing before the target has been placed and fought. What a hunt
// shares with the kill quotas (no door, the music fixed unless a script
// switches it, great when the visit took no damage) is kill_quota's.
//
// Writing one:
//   - derive from hunt; declare the figures and the enemy arrays in their
//     construction order;
//   - build: build_quota(plan, tiles), use_enemy_slots<N>(array), the
//     figures' pages;
//   - place_enemies: place_all under its guard;
//   - script: any intro, then clear_at_target(guard, array[0], player,
//     &closing) every frame;
//   - awards: the default bodies, or grant_own_flag for a skill.
#pragma once

#include <cstdint>

#include "stages/kill_quota.h"

class ENEMY;
class Messenger;
class deer;

class hunt : public kill_quota {
 protected:
  // The hunt test: once the guard holds and the target is down, the
  // closing pages where the stage has them, then the clear. The closing
  // figure stays active; the clear itself keeps it from running twice.
  void clear_at_target(bool guard, const ENEMY& target, deer& player,
                       Messenger* closing = nullptr);
};
