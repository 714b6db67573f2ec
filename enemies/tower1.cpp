/*
 * The bottom storey's two-phase cycle. It spends 400 frames facing the player and firing rings of
 * bullets, then 400 frames of an aimed stream every 5 frames with a sound at each wave, then
 * starts over. The start-up, vanishing and column drawing come from tower_storey.
 */
#include "enemies/tower1.h"

namespace {

constexpr int32_t place = 0;
constexpr int32_t phase_frames = 400;
// Rings in the first 40 frames of every wave, every 10 frames.
constexpr int32_t ring_window = 40;
constexpr int32_t ring_every = 10;
constexpr int32_t ring_shots = 10;
constexpr int32_t stream_every = 5;

}  // namespace

tower1::tower1() { build_storey(300); }

void tower1::think(deer& player) {
  if (start_up_or_vanish()) return;
  switch (state) {
    case 1: {
      const int32_t t = state_timer + 1;
      face_player(player);
      image = sheet_cell(sheet, 0);
      // Worked: t runs 1 to 400, so rings fire at t 10 to 40 and at t 150 to 190; from t 300 on,
      // none fire.
      if (t % wave_period <= ring_window) {
        image = sheet_cell(sheet, (t / 10) % 2);
        if (t % ring_every == 0 && t < last_wave_before) {
          // The sound plays only where t % 150 is 10, at t 10 and 160, and not with the ring at t
          // 150.
          if (t % wave_period == ring_every) play_attack_sound();
          const double aim = aim_at(player);
          // Ten shots pi/5 apart make a full circle that starts at the player's bearing.
          for (int32_t k = 0; k < ring_shots; ++k) fire_bullet(aim + k * angles::pi / 5);
        }
      }
      count_phase(phase_frames, 2);
      break;
    }
    case 2:
      run_aimed_stream(player, {.every = stream_every, .sound_each_wave = true}, phase_frames, 1);
      break;
    default:
      break;
  }
}

void tower1::draw() { draw_column(place); }
