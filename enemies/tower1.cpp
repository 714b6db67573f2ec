#include "enemies/tower1.h"

namespace {

constexpr int32_t place = 0;
constexpr int32_t phase_frames = 400;
// Rings in the first 40 frames of every 150, every 10 frames, the last wave
// starting before frame 300.
constexpr int32_t wave_period = 150;
constexpr int32_t ring_window = 40;
constexpr int32_t ring_every = 10;
constexpr int32_t last_wave_before = 300;
constexpr int32_t ring_shots = 10;
constexpr int32_t stream_every = 5;

}  // namespace

tower1::tower1() { build_storey(300); }

void tower1::think(deer& player) {
  start_dying_when_beaten();
  switch (state) {
    case 0:
      run_start_up();
      break;
    case 1: {
      const int32_t t = state_timer + 1;
      face_player(player);
      image = sheet_cell(sheet, 0);
      if (t % wave_period <= ring_window) {
        image = sheet_cell(sheet, (t / 10) % 2);
        if (t % ring_every == 0 && t < last_wave_before) {
          if (t % wave_period == ring_every) play_attack_sound();
          const double aim = aim_at(player);
          for (int32_t k = 0; k < ring_shots; ++k) fire_bullet(aim + k * angles::pi / 5);
        }
      }
      count_phase(phase_frames, 2);
      break;
    }
    case 2: {
      const int32_t t = state_timer + 1;
      face_player(player);
      if (in_stream_window(t) && t % stream_every == 0) {
        if (t % wave_period == stream_every) play_attack_sound();
        fire_bullet(aim_at(player));
      }
      count_phase(phase_frames, 1);
      break;
    }
    case 10:
      alive = 0;
      break;
    default:
      break;
  }
}

void tower1::draw() { draw_column(place); }
