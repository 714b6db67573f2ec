#include "enemies/sensei3.h"

#include <cmath>

#include "core/draw.h"

namespace {

using angles::pi;

constexpr enemy_constants form{.hp = 700, .power = 20, .shots = 200};
constexpr int32_t guarded_at_or_below = 250;
constexpr int32_t faded_below = 1200;

}  // namespace

sensei3::sensei3() { build_teacher(form); }

void sensei3::think(deer& player) {
  start_dying_when_beaten();
  const bool choosing = state == 0;
  if (run_duel(true, {[&] { dive_and_columns(); }, [&] { dive_and_walls(); },
                      [&] { dashing_rings(player); }, [&] { rising_rings_and_pairs(player); }})) {
    // The guard replaces the choice just made, so the pattern already
    // running is finished first.
    if (choosing && hp <= guarded_at_or_below) {
      param_a = 1;
      param_b = 1;
      state = 5;
      state_timer = 0;
    }
    return;
  }
  if (state == 5) invulnerable_phase(player, bit_base, 2 * power);
}

// A dive down and left, then columns of ten shots flying right.
void sensei3::dive_and_columns() {
  const int32_t t = next_frame();
  if (t <= 199) {
    trailed_glide(-20, 20, vertical::through_platforms);
    flying_pose();
  } else {
    casting_pose();
    if (t >= 210 && (t - 210) % 30 == 0) {
      cast();
      for (int32_t i = 0; i < 10; ++i) {
        fire_shot(power, x, y + height - 25 - 30 * i, 0.0, bullet_kind);
      }
    }
  }
  end_pattern_at(300);
}

// A dive down and right, then walls of six shots flying left, two frames
// running every 30.
void sensei3::dive_and_walls() {
  const int32_t t = next_frame();
  if (t <= 49) {
    trailed_glide(20, 20, vertical::through_platforms);
  } else {
    casting_pose();
    if (t % 30 == 28) cast();
    if (t % 30 == 28 || t % 30 == 29) fire_wall(power, bullet_kind);
  }
  end_pattern_at(300);
}

// A climb, then dashes of 50 px a frame that turn about every 15 frames
// with a ring of twelve at the player.
void sensei3::dashing_rings(const UNIT& player) {
  const int32_t t = next_frame();
  if (t == 1) call();
  if (t <= 99) {
    trailed_glide(-10, -10, vertical::through_platforms);
    facing = 0;
  } else if (t <= 299) {
    if ((t - 100) % 15 == 0) {
      facing = 1 - facing;
      cast();
      fire_ring(power, 13, aim_at(player), pi / 6, 12, bullet_kind);
    } else {
      leave_trail();
      flying_pose();
      move(100 * facing - 50, 0);
    }
  }
  end_pattern_at(360);
}

// Swaying up, then turning rings of ten with a pair at the player.
void sensei3::rising_rings_and_pairs(const UNIT& player) {
  const int32_t t = next_frame();
  if (sway_to_volley(t, 449)) {
    fire_ring(2 * power, 13, t * pi / 240, pi / 5, 10, heavy_kind);
    const double aim = aim_at(player);
    fire_from(power, -13, -13, aim - pi / 10, bullet_kind);
    fire_from(power, -13, -13, aim + pi / 10, bullet_kind);
  }
  end_pattern_at(550);
}

// While the guard holds the body fades between opacity 0 and 100 over 240
// frames; its shots are drawn here and again in the stage's shot layer.
void sensei3::draw() {
  Czanzou::draw(110);
  if (blink % 4 < 2) {
    if (state == 5 && state_timer < faded_below) {
      const int alpha = static_cast<int>(std::sin(state_timer * pi / 120) * 50 + 50);
      draw_world_image_alpha(x, y, facing, image, alpha);
    } else {
      draw_body();
    }
  }
  draw_shots();
}
