// The four-kind sweeper: a flyer that sweeps its arena from wall to wall at
// its own height, firing orbs of the four kinds 101 to 104 (fire, water,
// earth, wind) in a fixed order, then closes in under the player and bursts
// into a spray of all four. `zanasaru` and `zanasaru2` run the same cycle
// and differ in how many orbs a volley holds.
#pragma once

#include <cstdint>
#include <span>

#include "enemies/enemy_common.h"
#include "enemies/flyer_common.h"

// The stream of the second pass state: one orb every period frames at
// aim + r * step - reach (r 0 to 100), in the pass's mode, or in that mode
// plus a draw of 0 to mode_spread made before the angle's.
struct orb_stream {
  int32_t period = 0;
  int32_t left_mode = 0;
  int32_t right_mode = 0;
  int32_t mode_spread = 0;
  double step = 0.0;
  double reach = 0.0;
};

// What one fight's volleys hold.
struct sweeper_volleys {
  std::span<const double> fire_turns;   // off the aim, fire orbs in mode 5
  std::span<const double> water_turns;  // beside the water orb at the aim, mode 4
  orb_stream stream;
  std::span<const double> blast_spread;  // the orbs of one blast draw
};

class orb_sweeper : public ENEMY {
 protected:
  static constexpr image_group sheet = images("Image\\zanasaru.png");
  static constexpr int32_t fire_orb = 101;

  // The cycle: states 0 to 3 a left and a right pass each, 4 closing in,
  // 5 the blast, then 0 again; 10 the dying.
  void run_sweep(const UNIT& player, const sweeper_volleys& volleys);

  // Orbs of a volley leave from 15 px up and left of the centre, as a
  // 30 px box would, whatever their own size.
  ring_shot orb(int32_t kind, int32_t mode) const;
  static void play_blast_call();
  void enter(int32_t next_state);

 private:
  // A pass frame: the floating pose and the timer's growth, the volley of
  // the grown timer, then the move. Blocked leftwards the boss turns
  // right; blocked rightwards the pass is over and the next state begins.
  template <class Volley>
  void pass(int32_t speed, Volley volley);
  void fire_fans(const UNIT& player, const sweeper_volleys& volleys);
  void fire_stream(const UNIT& player, const orb_stream& stream);
  void fire_ring_pass(const UNIT& player);
  void close_in(const UNIT& player);
  void blast(const UNIT& player, std::span<const double> spread);
  void show_floating_pose();
};
static_assert(has_enemy_shape<orb_sweeper>);
