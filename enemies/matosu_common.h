// The village-eater's moves, shared by both of its fights: a tall walker
// that hurts on touch, walks to and fro, throws columns of rocks to both
// sides, sends spreads of boulders at the player and rises to fan boulders
// upwards; its second fight adds charges and a long desperation attack.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "enemies/enemy_common.h"

// Draws below `under` pick `state`; the last band takes every draw left.
struct eater_band {
  int32_t under = 0;
  int32_t state = 0;
};
template <std::size_t N>
using eater_choice = std::array<eater_band, N>;

class village_eater : public ENEMY {
 public:
  static constexpr int32_t walk_frames = 30;
  static constexpr int32_t dying_state = 10;

 protected:
  // The think's first steps: the prologue, then the draw it makes every
  // frame and never reads.
  void begin_frame();

  void falling();  // 0
  // 1: one frame of the walk; true in the frame it is over.
  bool walk(bool counts_steps);
  void rock_column();                       // 2
  void boulder_spread(const UNIT& player);  // 3
  void rise_and_fan(const UNIT& player);    // 4
  void dying();                             // 10

  // The next attack by a draw of 0 to 100, from the row for a player
  // whose centre is higher than this body's or the other.
  template <std::size_t N>
  void choose(const UNIT& player, const eater_choice<N>& higher,
              const eater_choice<N>& level) {
    const int32_t r = random_up_to(100);
    const eater_choice<N>& row = player_is_higher(player) ? higher : level;
    int32_t next = row.back().state;
    for (const eater_band& band : row) {
      if (r < band.under) {
        next = band.state;
        break;
      }
    }
    end_attack(next);
  }

  // ---- pieces of the attacks ----
  void attacking_pose();
  void trail_pose();
  // Two thrown rocks from one point, one to each side, with their sound.
  void rock_pair(int32_t at_x, int32_t at_y);
  void boulder(double angle);
  // The player as seen from 100 px above the centre, into param_a and
  // param_b, and the angle of that sighting.
  void sight(const UNIT& player);
  double sighting() const;
  void charge_step(int32_t speed);
  void end_attack(int32_t next_state);
  bool player_is_higher(const UNIT& player) const;
};
static_assert(has_enemy_shape<village_eater>);
