#include "enemies/sensei2.h"

namespace {

using angles::half_pi;
using angles::pi;

constexpr enemy_constants form{.hp = 700, .power = 10, .shots = 200};

}  // namespace

sensei2::sensei2() { build_teacher(form); }

void sensei2::think(deer& player) {
  start_dying_when_beaten();
  run_duel(false, {[&] { swaying_fans(player); }, [&] { dive_and_spray(); },
                   [&] { climb_dash_and_streams(); }, [&] { rising_turning_rings(); }});
}

// Swaying all through; rising at first, then fans of three every 10 frames.
void sensei2::swaying_fans(const UNIT& player) {
  const int32_t t = next_frame();
  if (t <= 299) bounce_x(param_a, 2);
  if (t <= 99) {
    move(0, -1);
    flying_pose();
  } else {
    if (t == 100) call();
    casting_pose();
    if (t <= 250 && t % 10 == 0) {
      const double aim = aim_at(player);
      for (const double d : {0.0, pi / 5, -pi / 5}) fire_from(power, -15, -15, aim + d, bullet_kind);
    }
  }
  end_pattern_at(300);
}

// A dive, then five bursts of 40 frames of a spray below the body mirrored
// left and right.
void sensei2::dive_and_spray() {
  const int32_t t = next_frame();
  if (t <= 99) {
    trailed_glide(10, 10, vertical::stops_on_platforms);
  } else {
    casting_pose();
    if (t % 100 == 0) cast();
    if (t % 100 < 40) {
      const double a = half_pi + random_up_to(100) * pi / 200;
      fire_from(power, -15, -15, a, bullet_kind);
      fire_from(power, -15, -15, pi - a, bullet_kind);
    }
  }
  end_pattern_at(599);
}

// A climb, a dash right and one back left, with sprays between them and two
// streams sweeping in towards straight down to end with.
void sensei2::climb_dash_and_streams() {
  const int32_t t = next_frame();
  const bool moving = t <= 99 || (t >= 160 && t <= 219) || (t >= 280 && t <= 299);
  if (t <= 99) {
    trailed_glide(-10, -10, vertical::stops_on_platforms);
  } else if (t >= 160 && t <= 219) {
    leave_trail();
    move(10, 0);
  } else if (t >= 280 && t <= 299) {
    leave_trail();
    move(-10, 0);
  }
  if (moving) {
    flying_pose();
  } else {
    casting_pose();
  }
  if (t == 100 || t == 220 || t == 300) call();
  if (t >= 100 && t <= 129) fire_from(power, -15, -15, random_up_to(1000) * pi / 2000, bullet_kind);
  if (t >= 220 && t <= 249) {
    fire_from(power, -15, -15, half_pi + random_up_to(1000) * pi / 2000, bullet_kind);
  }
  if (t >= 300 && t <= 399 && t % 5 == 0) {
    const double a = t < 360 ? (t - 300) * half_pi / 60 : half_pi;
    const double b = t < 360 ? pi - a : half_pi;
    fire_from(power, 35, -15, a, bullet_kind);
    fire_from(power, -65, -15, b, bullet_kind);
  }
  end_pattern_at(400);
}

// Swaying up, then seven rings of twelve, each turned a little further.
void sensei2::rising_turning_rings() {
  const int32_t t = next_frame();
  if (t <= 49) {
    sway_up(3, 3, vertical::stops_on_platforms);
  } else {
    casting_pose();
    if (t >= 70 && t <= 190 && t % 20 == 10) {
      fire_ring(2 * power, 15, t * pi / 240, pi / 6, 12, heavy_kind);
    }
  }
  end_pattern_at(270);
}
