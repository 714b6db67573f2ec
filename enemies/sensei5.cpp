#include "enemies/sensei5.h"

#include <array>
#include <cmath>

#include "core/draw.h"
#include "core/settings.h"
#include "core/sound_catalogue.h"

namespace {

using angles::pi;
using angles::two_pi;

constexpr enemy_constants form{.hp = 1250, .power = 20, .shots = 400};
constexpr int32_t barrier_cell = 3;

constexpr int32_t barrier_state = 7;
constexpr int32_t barrier_passes = 9;  // the one element it lets through
constexpr int32_t freeze_hp = 1000;
constexpr int32_t barrier_turn = 600;  // anim_counter cycles 0 to 600 and turns the ring

constexpr int32_t ice_kind = 57;

// The freeze: silence and cut-in 26 at 90, the ice at 130, over at 250.
constexpr int32_t silence_frame = 90;
constexpr int32_t ice_frame = 130;
constexpr int32_t freeze_end = 250;

struct ring_hue {
  int32_t r = 0;
  int32_t g = 0;
  int32_t b = 0;
};

}  // namespace

sensei5::sensei5() { build_teacher(form); }

void sensei5::think(deer& player) {
  const bool was_freezing = state == freeze_state;
  start_dying_when_beaten();
  // The counter stops with the HP, so a beaten god's ring stands still.
  if (hp > 0) anim_counter = anim_counter < barrier_turn ? anim_counter + 1 : 0;
  // A beaten player ends the freeze, so the music is not left silent.
  if (state == freeze_state && player.hp < 1) {
    state = 0;
    state_timer = 0;
  }
  switch (state) {
    case 0:
      choose();
      break;
    case 1:
      low_sweep();
      break;
    case 2:
      water_wall();
      break;
    case 3:
      rising_volleys();
      break;
    case 4:
      bouncing_fans(player);
      break;
    case freeze_state:
      freeze();
      break;
    case barrier_state:
      raise_barrier();
      break;
    case 10:
      die();
      break;
    default:
      break;
  }
  // However the freeze is left (its end, a beaten god, a beaten player),
  // the music comes back.
  if (was_freezing && state != freeze_state) set_music_volume(bgm_volume);
}

// The barrier first; then the freeze once, at the first choice below
// 1000 HP; otherwise a pattern other than the last.
void sensei5::choose() {
  flying_pose();
  if (affinity[elements::strike] != immune) {
    state = barrier_state;
    param_b = barrier_state;
    return;
  }
  if (scratch == 0 && hp < freeze_hp) {
    state = freeze_state;
    state_timer = 0;
    scratch = 1;
    param_b = freeze_state;
    return;
  }
  draw_next_pattern(true);
}

// Once, on the first frames after spawning; it stays up until the god falls.
void sensei5::raise_barrier() {
  if (++state_timer <= 5) return;
  show_move_cutin(0);
  affinity.fill(immune);
  set_affinity(barrier_passes, normal);
  state = 0;  // the choice resets the timer
}

// Down and left, then a stream of bullets rightwards at random heights.
void sensei5::low_sweep() {
  const int32_t t = ++state_timer;
  if (t <= 69) {
    leave_trail();
    move_optional_platforms(-20, 0, false);
    move_optional_platforms(0, 20, false);
    flying_pose();
  } else if (t <= 119) {
    casting_pose();
    if (t % 5 == 0) cast();
    fire_low_stream(power / 2);
  }
  end_pattern_at(160);
}

// Down and right, then walls of water leftwards, a gap in them at 310-360.
void sensei5::water_wall() {
  int32_t t = ++state_timer;
  if (t <= 49) {
    trailed_glide(20, 20, vertical::through_platforms);
    flying_pose();
  } else if (t <= 600) {
    t = ++state_timer;
    casting_pose();
    if (t % 32 == 27 && (t < 310 || t > 360)) {
      cast();
      fire_wall(power / 2, water_kind);
    }
  }
  end_pattern_at(650);
}

// Up and left, then a drift right with two fans falling from the top
// corners every fifth frame.
void sensei5::rising_volleys() {
  int32_t t = ++state_timer;
  if (t == 1) call();
  if (t <= 99) {
    trailed_glide(-10, -10, vertical::through_platforms);
    facing = 1;
    flying_pose();
  } else if (t <= 299) {
    t = ++state_timer;
    move(5, 0);
    if ((t - 100) % 5 == 1) {
      cast();
      for (const double a : {0.5 * pi, 0.55 * pi, 0.6 * pi}) {
        fire_shot(power / 2, x, y, a, bullet_kind);
      }
      for (const double a : {0.5 * pi, 0.45 * pi, 0.4 * pi}) {
        fire_shot(power / 2, x + width - 25, y, a, bullet_kind);
      }
    } else {
      leave_trail();
      flying_pose();
    }
  }
  end_pattern_at(330);
}

// A bounce across the arena with two fans about the aim, leaving a gap
// along it, and every other time three shots straight at the player.
void sensei5::bouncing_fans(const UNIT& player) {
  const int32_t t = ++state_timer;
  if (t == 1) call();
  if (t <= 29) {
    sway_up(6, 10, vertical::through_platforms);
  } else if (t <= 189) {
    bounce_x(param_a, 4);
    casting_pose();
    const double aim = aim_at(player);
    if (t % 10 == 5) fire_gapped_fans(power / 2, 3, aim);
    if (t % 20 == 5) {
      for (const int32_t dy : {0, -25, 25}) fire_from(power / 2, -13, -13 + dy, aim, bullet_kind);
    }
  }
  end_pattern_at(250);
}

// A zigzag, then silence and cut-in 26, then two interleaved grids of ice
// around and to the left of the body, 196 shots in all.
void sensei5::freeze() {
  const int32_t t = ++state_timer;
  if (t <= 89) {
    const bool rightwards = t <= 29 || t >= 60;
    facing = rightwards ? 1 : 0;
    trailed_glide(rightwards ? 20 : -20, 20, vertical::through_platforms);
    flying_pose();
  } else {
    facing = 0;
  }
  if (t == silence_frame) {
    set_music_volume(0);
    show_move_cutin(26);
  }
  if (t == ice_frame) {
    play_sound(sound("Sound\\e_freeze.wav"), 1, 1);
    for (int32_t i = 0; i <= 11; ++i) {
      for (int32_t j = 0; j <= 8; ++j) {
        fire_shot(30 * power, x + 100 - 50 * i, y + 150 - 50 * j, 0.0, ice_kind);
      }
    }
    for (int32_t i = 0; i <= 10; ++i) {
      for (int32_t j = 0; j <= 7; ++j) {
        fire_shot(30 * power, x + 75 - 50 * i, y + 125 - 50 * j, 0.0, ice_kind);
      }
    }
  }
  if (t == freeze_end) {
    state = 0;
    state_timer = 0;
  }
}

void sensei5::draw() {
  Czanzou::draw(110);
  draw_body();
  if (affinity[elements::slash] == immune) {
    // Six copies turning once in 200 frames, their hues shifting as they turn.
    const double theta = anim_counter * two_pi / 200;
    const int32_t a = 155 + static_cast<int32_t>(100 * std::sin(theta));
    const int32_t b = 155 + static_cast<int32_t>(100 * std::cos(theta));
    const std::array<ring_hue, 6> hues{
        {{255, a, 55}, {b, 255, 55}, {55, 255, a}, {55, b, 255}, {a, 55, 255}, {255, 55, b}}};
    for (int32_t k = 0; k < 6; ++k) {
      const ring_hue& hue = hues[static_cast<size_t>(k)];
      set_draw_brightness(hue.r, hue.g, hue.b);
      draw_world_image_rotated_alpha(centre_x(*this), centre_y(*this), 1.0, theta + k * pi / 3,
                                     sheet_cell(sheet, barrier_cell), 150);
    }
    set_draw_brightness(255, 255, 255);
  }
  draw_shots();
}
