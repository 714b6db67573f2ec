#include "enemies/sensei.h"

namespace {

using angles::pi;

constexpr enemy_constants form{.hp = 500, .power = 10, .shots = 200};

}  // namespace

sensei::sensei() { build_teacher(form); }

void sensei::think(deer& player) {
  start_dying_when_beaten();
  run_duel(false, {[&] { rising_rings(player); }, [&] { dive_and_cross(player); },
                   [&] { climb_and_scatter(); }, [&] { bounce_and_ring(player); }});
}

// Rising while it sways, then a ring of five at the player every 10 frames.
void sensei::rising_rings(const UNIT& player) {
  const int32_t t = next_frame();
  if (t <= 99) {
    sway_up(2, 1, vertical::stops_on_platforms);
  } else {
    if (t == 100) call();
    casting_pose();
    if (t % 10 == 0) fire_ring(power, 15, aim_at(player), 2 * pi / 5, 5, bullet_kind);
  }
  end_pattern_at(160);
}

// A dive down and right, then five crosses of five at the player.
void sensei::dive_and_cross(const UNIT& player) {
  const int32_t t = next_frame();
  if (t <= 99) {
    trailed_glide(10, 10, vertical::stops_on_platforms);
  } else {
    casting_pose();
    if (t >= 120 && t % 30 == 0) {
      cast();
      fire_cross(power, 15, 10, aim_at(player), bullet_kind);
    }
  }
  end_pattern_at(240);
}

// A climb up and left, then a shot every third frame somewhere between
// right and straight down.
void sensei::climb_and_scatter() {
  const int32_t t = next_frame();
  if (t <= 99) {
    trailed_glide(-10, -10, vertical::stops_on_platforms);
  } else {
    if (t == 100) call();
    casting_pose();
    if (t % 3 == 0) fire_from(power, -15, -15, random_up_to(1000) * pi / 2000, bullet_kind);
  }
  end_pattern_at(190);
}

void sensei::bounce_and_ring(const UNIT& player) {
  const int32_t t = next_frame();
  if (t <= 49) {
    bounce_x(param_a, 3);
    bounce_y(param_b, 3, vertical::stops_on_platforms);
    flying_pose();
  } else {
    casting_pose();
    if (t == 70) fire_ring(2 * power, 15, aim_at(player), pi / 6, 12, heavy_kind);
  }
  end_pattern_at(100);
}
