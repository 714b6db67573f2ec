// The kill-quota stages: cleared by killing. Each frame the script tests
// the kill count against the room's quota, and the first frame it holds
// sets the clear (great when no damage was taken in the whole visit; a door
// room carries its chain's damage and kills). No dialogue, no door, no
// music change; the music is set once in the build.
//
// The quota is the kill count the room is entered with plus every killable
// unit it places, waves included (quota_of), so the last death clears it.
// Spikes and platforms never take damage and never count.
//
// Writing one:
//   - derive from kill_quota; declare the enemy arrays in their
//     construction order, all of one length;
//   - build: build_quota(plan, tiles) and use_enemy_slots<N>(array);
//   - place_enemies: the first group under first_placement(), spikes
//     first, through place_all; a later group under
//     wave_after_kills(K, M), K the placements before it and M the kills
//     that empty the room of the groups before it;
//   - script: clear_at_quota(N) (or clear_at_least(N));
//   - awards: the default bodies, or grant(player, awards::...).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "stages/passage.h"
#include "stages/stage_frame.h"

// The quota of a room: what its chain carried in plus its killable units.
constexpr int32_t quota_of(int32_t carried, int32_t killable_here) {
  return carried + killable_here;
}

class kill_quota : public stage_frame {
 protected:
  // Music, background, start point, no door, and the map (a map over
  // 1000 px high takes 40 codes a column).
  void build_quota(const passage_plan& plan, std::span<const int32_t> tiles);

  // The clear when the kill count equals the quota exactly, once.
  void clear_at_quota(int32_t quota);
  // The same for a test of at least the quota.
  void clear_at_least(int32_t quota);
  // The clear itself: great when the visit took no damage.
  void set_clear();
};
