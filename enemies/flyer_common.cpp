/*
 * Holds the moves that several flying and shooting enemies share, each working only through an
 * ENEMY's position, timer and its param_a and param_b. Rings and fans pass every shot through
 * fire_ring_shot, which centres it on the body. Birds and spirits keep their velocity or aim
 * vector in param_a and param_b between frames, and drifting_flyer wraps each in the same
 * dying-or-living think.
 */
#include "enemies/flyer_common.h"

#include <cmath>

#include "core/draw.h"

namespace {

// Compared against the squared distance between the two units' x and y corners, in 64 bits so the
// squares cannot overflow.
constexpr int64_t bird_range_squared = 600 * 600;

// A rounded step of the weave: v rounded up, one less when s is negative.
int32_t weave_step(double v, double s) {
  // Example: v = 2.3 with s = -1 gives 3 - 1 = 2, and v = -0.5 with s = 0.2 gives 0.
  return static_cast<int32_t>(std::ceil(v)) - (s < 0 ? 1 : 0);
}

}  // namespace

int32_t fire_ring_shot(ENEMY& e, const ring_shot& s, double angle) {
  return e.fire_shot_mode(s.power, centre_x(e) - s.size / 2, centre_y(e) - s.size / 2, angle,
                          s.kind, s.mode);
}

void fire_fan(ENEMY& e, const ring_shot& s, double aim, std::span<const double> offsets) {
  for (const double offset : offsets) fire_ring_shot(e, s, aim + offset);
}

void fly_bird(ENEMY& bird, const UNIT& player, image_group sheet, const bird_flight& flight) {
  bird.image = sheet_cell(sheet, bird.anim_counter / 10);
  const int64_t dx = player.x - bird.x;
  const int64_t dy = player.y - bird.y;
  if (dx * dx + dy * dy >= bird_range_squared) return;  // hangs still, out of reach

  // Past glide_frames the bird only climbs until the timer equals aim_at. There the timer goes
  // back to 0, so the next frames glide along the new velocity.
  const int32_t t = ++bird.state_timer;
  if (t <= flight.glide_frames) {
    if (++bird.anim_counter >= 20) bird.anim_counter = 0;
    if (flight.trail) bird.record(3, t, 5, bird.x, bird.y, bird.image, bird.facing);
    bird.move(bird.param_a, 0);
    bird.move(0, bird.param_b);
    return;
  }
  if (t == flight.aim_at) {
    const double angle =
        std::atan2(static_cast<double>(player.y - bird.y), static_cast<double>(player.x - bird.x)) +
        random_up_to(100) * angles::pi / 600 - 0.26179938779166667;
    bird.param_a = static_cast<int32_t>(std::cos(angle) * flight.speed);
    bird.param_b = static_cast<int32_t>(std::sin(angle) * flight.speed);
    bird.state_timer = 0;
    bird.facing = bird.param_a > 0 ? 1 : 0;
  }
  bird.move(0, -flight.climb);
}

void weave_toward(ENEMY& spirit, const UNIT& player, image_group sheet) {
  using angles::two_pi;
  if (spirit.state_timer == 0) {
    spirit.param_a = centre_x(player) - centre_x(spirit);
    spirit.param_b = centre_y(player) - centre_y(spirit);
  }
  const int32_t t = ++spirit.state_timer;
  // The vector is taken again in the frame after this reset, when the timer is 0.
  if (t == 60) {  // a still frame before it aims again
    spirit.state_timer = 0;
    return;
  }
  const double theta =
      std::atan2(static_cast<double>(spirit.param_b), static_cast<double>(spirit.param_a));
  // phi runs across the line to the player: the swing moves up to 6 px along it with a 30-frame
  // period, while a 60-frame sine picks the rounding.
  const double phi = theta + angles::half_pi;
  const double swing = 6 * std::sin(t * two_pi / 30);
  const double swing_step = 7 * std::sin(t * two_pi / 60);
  spirit.image = sheet_cell(sheet, static_cast<int32_t>(t / 5.0) % 2);
  spirit.x += weave_step(swing * std::cos(phi), swing_step * std::cos(phi));
  spirit.y += weave_step(swing * std::sin(phi), swing_step * std::sin(phi));
  // Forward steps round unevenly: a player straight right gives ceil(2) = 2 px, and straight left
  // gives ceil(-2) - 1 = -3 px.
  spirit.x += weave_step(2 * std::cos(theta), 3 * std::cos(theta));
  spirit.y += weave_step(2 * std::sin(theta), 3 * std::sin(theta));
}

void bounce(ENEMY& bouncer, int32_t speed_x, int32_t speed_y) {
  if (bouncer.param_a != 1 && bouncer.param_a != -1) bouncer.param_a = 1;
  if (bouncer.param_b != 1 && bouncer.param_b != -1) bouncer.param_b = 1;
  // A blocked move flips that axis's sign, so the next frame steps away from the wall.
  if (bouncer.move(speed_x * bouncer.param_a, 0) == 1) bouncer.param_a = -bouncer.param_a;
  if (bouncer.move(0, speed_y * bouncer.param_b) == 1) bouncer.param_b = -bouncer.param_b;
}

void drifting_flyer::think_bird(const UNIT& player, image_group sheet, const bird_flight& flight,
                                const dying_sequence& dying) {
  live_or_die([&] { fly_bird(*this, player, sheet, flight); }, dying);
}

void drifting_flyer::think_spirit(const UNIT& player, image_group sheet,
                                  const dying_sequence& dying) {
  live_or_die([&] { weave_toward(*this, player, sheet); }, dying);
}
