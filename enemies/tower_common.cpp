/*
 * Shared machinery of the tower storeys: their stats, the start-up, the per-frame gate, phase
 * counting, the aimed stream, the whole-column draw and the three shot sizes. A storey's think
 * calls start_up_or_vanish first and stops when it is true. Its attack states then step the timer
 * through count_phase or run_aimed_stream, which switch to the next state at the phase's length.
 * draw_column places the other storeys relative to this storey's y and its place.
 */
#include "enemies/tower_common.h"

#include "core/draw.h"
#include "core/sound_catalogue.h"

namespace {

constexpr int32_t start_up_beat = 5;
constexpr int32_t light_frames = 5;
constexpr int32_t dark = 100;
constexpr int32_t bright = 255;

// The aimed fire of a wave runs through its first 80 frames.
constexpr int32_t stream_window = 80;

constexpr double sixty_degrees = 1.0471975511666667;
constexpr int32_t spread_steps = 100;  // 120 degrees in steps of pi / 150

constexpr int32_t bullet_kind = 3;
constexpr int32_t bullet_size = 30;
constexpr int32_t flame_kind = 4;
constexpr int32_t flame_size = 100;
constexpr int32_t shell_kind = 85;
constexpr int32_t shell_size = 60;

}  // namespace

// The 100 px height equals storey_height, so the storeys stacked by draw_column meet edge to edge.
void tower_storey::build_storey(int32_t storey_hp) {
  build({.hp = storey_hp,
         .width = 200,
         .height = 100,
         .power = 30,
         .shots = 200,
         .flags = enemy_flag::flying},
        {{elements::wind, ENEMY::weak}});
}

void tower_storey::run_start_up() {
  hold_unhittable();
  // The cell flips between 0 and 1 every 5 frames, and a tick sound plays with each flip.
  image = sheet_cell(sheet, (state_timer / start_up_beat) % 2);
  if (state_timer % start_up_beat == 0) play_sound(sound("Sound\\tower2.wav"), 1, 1);
  // Worked: the timer counts 0 to 100, and the frame it is 100 plays the second sound and starts
  // state 1 from timer 0. The start-up therefore takes 101 frames.
  if (state_timer > last_start_up_timer - 1) {
    play_sound(sound("Sound\\tower1.wav"), 1, 1);
    state_timer = 0;
    state = 1;
  } else {
    ++state_timer;
  }
}

bool tower_storey::start_up_or_vanish() {
  start_dying_when_beaten();
  if (state == 0) {
    run_start_up();
    return true;
  }
  if (state == 10) {
    // No dying sequence runs for a storey: alive is cleared on the same frame.
    alive = 0;
    return true;
  }
  return false;
}

void tower_storey::draw_column(int32_t place) {
  Czanzou::draw(110);
  // The whole column blinks, skipped when blink % 4 is 2 or 3, but its shots are drawn regardless.
  if (blink % 4 < 2) {
    // Worked: at start-up timer 37 the lit index is (37 / 5) % 5 = 2.
    const int32_t lit = state == 0 ? (state_timer / light_frames) % storeys : place;
    const auto draw_storey = [&](int32_t at_y, kit_handle picture) {
      if (facing == 1) {
        draw_world_image(x, at_y, picture, 1);
      } else {
        draw_world_image_mirrored_right(x, at_y, picture, width);
      }
    };
    for (int32_t i = 0; i < storeys; ++i) {
      // Index 0 is the lowest storey. For place 3, i 0 is drawn 300 px below y and i 4 100 px
      // above it.
      const int32_t at_y = y + storey_height * (place - i);
      if (i == lit) {
        draw_storey(at_y, image);
        continue;
      }
      // Unlit storeys use the idle cell, dimmed to 100. Brightness is then restored so later draws
      // are unaffected.
      set_draw_brightness(dark, dark, dark);
      draw_storey(at_y, sheet_cell(sheet, 0));
      set_draw_brightness(bright, bright, bright);
    }
  }
  draw_shots();
}

void tower_storey::count_phase(int32_t frames, int32_t next_state) {
  ++state_timer;
  // The test is equality: the switch comes on the frame the timer reaches frames, so a 400-frame
  // phase runs timers 0 to 399.
  if (state_timer == frames) {
    state = next_state;
    state_timer = 0;
  }
}

bool tower_storey::in_stream_window(int32_t t) {
  // Worked: with t 1 to 400 the window holds t 1–80 and 150–230, and t 300 and above never counts.
  const bool inside = t % wave_period <= stream_window && t < last_wave_before;
  image = sheet_cell(sheet, inside ? (t / 5) % 2 : 0);
  return inside;
}

void tower_storey::run_aimed_stream(const UNIT& player, const aimed_stream& stream,
                                    int32_t frames, int32_t next_state) {
  // t runs one ahead of the timer, so a 400-frame phase sees t 1 to 400.
  const int32_t t = state_timer + 1;
  face_player(player);
  if (in_stream_window(t) && t % stream.every == 0) {
    // The sound marks the wave's first multiple of every after t 150, where t % 150 equals every:
    // t 5 and 155 for every 5. The shot at t 150 plays none.
    if (stream.sound_each_wave && t % wave_period == stream.every) play_attack_sound();
    const double aim = aim_at(player);
    fire_bullet(stream.within_sixty ? within_sixty_degrees(aim) : aim);
  }
  count_phase(frames, next_state);
}

double tower_storey::within_sixty_degrees(double aim) {
  // Worked: a roll of 0 gives aim - pi/3, and a roll of 50 gives aim exactly.
  return aim - sixty_degrees + random_up_to(spread_steps) * angles::pi / 150;
}

void tower_storey::play_attack_sound() { play_sound(sound("Sound\\tower3.wav"), 1, 1); }

int32_t tower_storey::fire_bullet(double angle) {
  return fire_from_centre(power, bullet_size, angle, bullet_kind);
}

int32_t tower_storey::fire_flame(double angle) {
  return fire_from_centre(power, flame_size, angle, flame_kind);
}

int32_t tower_storey::fire_shell(double angle) {
  return fire_from_centre(power, shell_size, angle, shell_kind);
}
