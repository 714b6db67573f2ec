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
//     first, through place_all; a later group through place_wave (one
//     array) or place_mixed_wave (several), K the placements before it and
//     M the kills that empty the room of the groups before it;
//   - script: clear_at_quota(N) (or clear_at_least(N));
//   - awards: the default bodies, grant(player, awards::...), or a body of
//     the room's own through grant_own / grant_own_flag.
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

  // A wave comes in the first frame in which the room has made
  // placed_before placements and the chain has made `kills` kills. The
  // units killed last still hold their slots while they play their death,
  // so a wave can find too few free slots: the placements left over are
  // made in the next frames, in their order, as slots come free, so the
  // wave always comes whole and the quota can be met. Since every array
  // holds the slot count, a placement fails only for want of a free slot,
  // and then so do the ones after it: the room's spawn count tells where
  // the wave stands. The index of the wave's next placement this frame, or
  // -1 when none is due.
  int32_t wave_next(int32_t placed_before, int32_t kills, std::size_t size) const;

  // A wave from one array.
  template <class E, std::size_t N>
  void place_wave(int32_t placed_before, int32_t kills, std::array<E, N>& units,
                  std::span<const unit_at> points) {
    const int32_t next = wave_next(placed_before, kills, points.size());
    if (next >= 0) place_all(units, points.subspan(static_cast<std::size_t>(next)));
  }
  // One placement of a wave that takes units from several arrays.
  template <class E, std::size_t N>
  struct placement {
    std::array<E, N>& units;
    unit_at at{};
  };
  template <class E, std::size_t N>
  static placement<E, N> from(std::array<E, N>& units, unit_at at) {
    return {units, at};
  }
  // A wave whose placements come from several arrays, in the listed order.
  template <class... Placements>
  void place_mixed_wave(int32_t placed_before, int32_t kills, const Placements&... wave) {
    const int32_t next = wave_next(placed_before, kills, sizeof...(Placements));
    if (next < 0) return;
    int32_t index = 0;
    const auto place_due = [&](const auto& p) {
      if (index++ >= next) place(p.units, p.at);
    };
    (place_due(wave), ...);
  }
};
