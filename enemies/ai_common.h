// What the ai duelists share: the drift of a figure still in the air, the
// cast sound, the rings and fans of small shots from the body's centre,
// the water strikes at the player, the orb sprays, the trail pose and the
// 28-frame dying. The last boss and the human king take their trail pose
// from here as well.
#pragma once

#include <cstdint>
#include <span>

#include "enemies/enemy_common.h"

// The trail of a moving boss: a pose every 3 frames of counter, up to 5.
void trail_pose(ENEMY& e, int32_t counter);

// A water strike due at a frame: always when below is 0, else only while
// the hit points are under max / below.
struct strike_time {
  int32_t frame = 0;
  int32_t below = 0;
};

// "Sound\bmimi01.wav".
void play_cast_sound();

// The sheet of ai1, ai2 and ai4: four 200x200 poses.
inline constexpr image_group ai_sheet = images("Image\\ai1.png");

class ai_duelist : public ENEMY {
 protected:
  static constexpr int32_t small_shot = 51;
  static constexpr int32_t earth_shot = 9;
  static constexpr int32_t water_strike = 24;
  static constexpr int32_t orb = 82;

  // The prologue (after ai5's pulse): the drift, then state 10 once beaten.
  void ai_prologue();
  // hp under max / divisor, the fractions as integer divisions.
  bool below_fraction(int32_t divisor) const { return hp < max_hp / divisor; }

  // count shots of kind from the centre minus half of size, at from + i * step.
  void fire_ring(int32_t size, int32_t kind, double from, int32_t count, double step);
  // One shot at aim and a pair at aim +- each offset, in that order.
  void fire_fan(int32_t size, int32_t kind, double aim, std::span<const double> offsets);
  // One kind-24 strike around the player's top-left, y offset drawn first.
  void fire_strike(const UNIT& player);
  // The strikes due at this state timer.
  void strike_on_schedule(const UNIT& player, std::span<const strike_time> schedule);
  // 21 orbs patrolling out from a point (20 without the centre one).
  void fire_spray(int32_t at_x, int32_t at_y, bool centre_orb);
  // 20 orbs between the paths of a spray.
  void fire_half_spray(int32_t at_x, int32_t at_y);

  // The next state, from timer 0.
  void next_state(int32_t next) {
    state = next;
    state_timer = 0;
  }
  // The end of an attack that draws the drift's direction afresh.
  void end_drifting(int32_t next) {
    param_a = random_up_to(1);
    next_state(next);
  }
  // The timer grown, and the pose: the two wind-up cells before frame
  // windup_until, the casting cell from it on. Gives the new timer.
  int32_t cast_frame(int32_t windup_until);
  // The orb sprays due at this state timer: at 70 a spray at spray_y, at
  // 100 below half the hit points a half spray at half_spray_y, both 10
  // left of the centre.
  void sprays_on_schedule(int32_t spray_y, int32_t half_spray_y, bool centre_orb);

  // A trailed casting (ai1's and ai2's fans, ai4's sweeps): a wind-up of
  // 99 frames with the trail, hopping on the ground when hops, then the
  // cast sound and from 100 volley(t) every third frame. True at 190.
  template <class Volley>
  bool run_trailed_cast(bool hops, Volley volley) {
    const int32_t t = ++state_timer;
    if (t < 100) {
      if (hops && grounded == 1) vspeed = 5;
      trail_pose(*this, t);
      image = sheet_cell(ai_sheet, 2 + (t / 5) % 2);
    } else {
      if (t == 100) play_cast_sound();
      image = sheet_cell(ai_sheet, 2);
      if (t % 3 == 0) volley(t);
    }
    return t >= 190;
  }

  // The casting state (ai1's cross, ai2's and ai4's ring): a wind-up of 99
  // frames, then a volley every 15 frames from 105 to 240. True at its end.
  bool run_volley_state(const UNIT& player, int32_t count, double step);
  // The 28-frame silent dying over the cells of sheet, ten frames each.
  void run_ai_dying(image_group sheet);

  // ai1 and ai2: one of the attack states 2 to 6, never the last one again.
  void choose_attack();

  // How ai2's attacks differ from ai1's.
  struct duel_rules {
    int32_t volley_count = 4;  // the casting state's volley and its spacing
    double volley_step = angles::half_pi;
    bool fans_both_ways = false;  // a second fan behind the boss
    bool leap_sprays = false;     // the leap fires sprays, not a ring
    std::span<const strike_time> rain{};
  };
  // The think of ai1 and ai2.
  void duel_think(deer& player, const duel_rules& rules);
};
static_assert(has_enemy_shape<ai_duelist>);
