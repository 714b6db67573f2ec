#include "enemies/sensei4.h"

namespace {

using angles::pi;
using angles::two_pi;

constexpr enemy_constants form{.hp = 2000, .power = 20, .shots = 400};
constexpr int32_t fire_kind = 26;
constexpr int32_t guard_at = 1000;
constexpr int32_t last_stand_at = 500;
constexpr int32_t last_stand_cutin = 10;

}  // namespace

sensei4::sensei4() { build_teacher(form); }

void sensei4::think(deer& player) {
  start_dying_when_beaten();
  if (state != 10) enter_phase_by_hp();
  if (run_duel(true, {[&] { dive_and_stream(); }, [&] { dive_and_water_walls(); },
                      [&] { drift_and_turned_rings(); }, [&] { rising_gapped_fans(player); }})) {
    return;
  }
  if (state == 5) {
    invulnerable_phase(player, hundred_base, power);
  } else if (state == 6) {
    last_stand();
  }
}

void sensei4::enter_phase_by_hp() {
  const bool guard_begun = param_a == hundred_base || param_a == hundred_base + 1;
  if (hp <= guard_at && !guard_begun && state != 6) {
    hp = guard_at;
    param_a = hundred_base;
    param_b = hundred_base;
    state = 5;
    state_timer = 0;
  } else if (hp <= last_stand_at && state == 5) {
    hp = last_stand_at;
    state = 6;
    state_timer = 0;
  }
}

// A dive down and left, then a stream of half-power shots flying right
// from random heights.
void sensei4::dive_and_stream() {
  const int32_t t = next_frame();
  if (t <= 149) {
    trailed_glide(-20, 20, vertical::through_platforms);
    flying_pose();
  } else if (t <= 199) {
    casting_pose();
    if (t % 5 == 0) cast();
    fire_low_stream(power / 2);
  }
  end_pattern_at(300);
}

// A dive down and right, then five walls of six water shots flying left.
void sensei4::dive_and_water_walls() {
  const int32_t t = next_frame();
  if (t <= 49) {
    trailed_glide(20, 20, vertical::through_platforms);
  } else if (t <= 240) {
    casting_pose();
    if (t % 36 == 27) {
      cast();
      fire_wall(power, water_kind);
    }
  }
  end_pattern_at(300);
}

// A climb, then a slow drift right with a randomly turned ring of twelve
// every 15 frames.
void sensei4::drift_and_turned_rings() {
  const int32_t t = next_frame();
  if (t == 1) call();
  if (t <= 99) {
    trailed_glide(-10, -10, vertical::through_platforms);
    facing = 1;
  } else if (t <= 299) {
    move(2, 0);
    if ((t - 100) % 15 == 0) {
      cast();
      const int32_t r = random_up_to(500);
      fire_ring(power, 13, r * pi / 250, pi / 6, 12, heavy_kind);
    } else {
      leave_trail();
      flying_pose();
    }
  }
  end_pattern_at(360);
}

// Swaying up, then two fans with a gap along the aim every 20 frames and a
// cross of five at the player every 40.
void sensei4::rising_gapped_fans(const UNIT& player) {
  const int32_t t = next_frame();
  if (sway_to_volley(t, 379)) {
    const double aim = aim_at(player);
    fire_gapped_fans(power, 2, aim);
    if (t % 40 == 10) fire_cross(power, 13, 25, aim, heavy_kind);
  }
  end_pattern_at(480);
}

// Up out of reach, then 200 px from the left wall; volleys for about 500
// frames, 130 quiet ones, and again.
void sensei4::last_stand() {
  const int32_t t = next_frame();
  if (t == 1) call();
  if (t <= 29) {
    move_optional_platforms(0, -20, false);
    flying_pose();
  } else if (t == 30) {
    move_optional_platforms(-10000, 0, false);
    move_optional_platforms(200, 0, false);
    show_move_cutin(last_stand_cutin);
  } else {
    casting_pose();
    if (t < 530 && t % 20 == 10) {
      fire_ring(power, 15, t * pi / 500, two_pi / 5, 5, fire_kind);
      fire_ring(power, 15, two_pi - t * pi / 500, two_pi / 5, 5, water_kind);
    }
  }
  if (t == 660) state_timer = 31;
}
