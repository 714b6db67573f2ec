// The idioms the flying enemies and the ring casters share: rings and fans
// of shots fired from the body's centre, the birds' glide-climb-dive, the
// paper spirits' weave, the bouncers' step, and bodies drawn turned about
// their centre.
#pragma once

#include <cstdint>
#include <span>

#include "enemies/enemy_common.h"
#include "enemies/turned_draws.h"

// What every shot of a ring or fan shares. Each starts at the body's
// centre minus half its size; mode 0 is what a plain fire leaves.
struct ring_shot {
  int32_t power = 0;
  int32_t size = 30;
  int32_t kind = 0;
  int32_t mode = 0;
};

// One shot of a ring: its slot, or -1 when the table is full.
int32_t fire_ring_shot(ENEMY& e, const ring_shot& s, double angle);

// count shots, shot i at angle_of(i), in order; a full table simply
// leaves the rest of the ring out.
template <class AngleOf>
void fire_ring(ENEMY& e, const ring_shot& s, int32_t count, AngleOf angle_of) {
  for (int32_t i = 0; i < count; ++i) fire_ring_shot(e, s, angle_of(i));
}

// One shot at aim + each offset, in the offsets' order.
void fire_fan(ENEMY& e, const ring_shot& s, double aim, std::span<const double> offsets);

// A bird's flight: it glides along its velocity (param_a, param_b) for
// glide_frames, then climbs, and when the timer reaches aim_at it aims a
// new velocity of the given speed at the player, give or take 15 degrees.
struct bird_flight {
  int32_t glide_frames = 0;
  int32_t climb = 0;
  int32_t aim_at = 0;
  int32_t speed = 0;
  bool trail = false;  // afterimages while gliding
};
void fly_bird(ENEMY& bird, const UNIT& player, image_group sheet, const bird_flight& flight);

// The paper spirits' living frame: every 60 frames they take the vector to
// the player (param_a, param_b) and drift along it while swinging across it;
// x and y change directly, through walls.
void weave_toward(ENEMY& spirit, const UNIT& player, image_group sheet);

// The bouncers keep the signs of their motion in param_a (x) and param_b
// (y), 1 when unset; each axis reverses when its move is blocked.
void bounce(ENEMY& bouncer, int32_t speed_x, int32_t speed_y);


// The birds and the paper spirits: state 0 is their whole life (the flight
// or the weave), state 10 their dying sequence.
class drifting_flyer : public ENEMY {
 protected:
  void think_bird(const UNIT& player, image_group sheet, const bird_flight& flight,
                  const dying_sequence& dying);
  void think_spirit(const UNIT& player, image_group sheet, const dying_sequence& dying);

  // The whole think of a flyer whose state 0 runs living().
  template <class Living>
  void live_or_die(Living living, const dying_sequence& dying) {
    start_dying_when_beaten();
    switch (state) {
      case 0:
        living();
        break;
      case 10:
        run_dying(dying);
        break;
      default:
        break;
    }
  }
};
static_assert(has_enemy_shape<drifting_flyer>);
