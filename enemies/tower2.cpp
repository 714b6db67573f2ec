/*
 * The fourth storey's cycle: 250 frames of shells aimed at the player every 50 frames, then 400
 * frames of a spread stream every 20 frames, then again. Each frame, before the start-up or vanish
 * check, every kind-85 shell in mode 1 bursts into three kind-26 shots and its slot is freed.
 */
#include "enemies/tower2.h"

#include <cmath>

namespace {

constexpr int32_t place = 3;
constexpr int32_t shell_kind = 85;
constexpr int32_t burst_kind = 26;
constexpr double burst_spread = angles::pi / 8;
constexpr int32_t shell_phase_frames = 250;
constexpr int32_t shell_every = 50;
constexpr int32_t stream_phase_frames = 400;
constexpr int32_t stream_every = 20;

// A shell that has met a wall (mode 1) bursts where it stands into three
// fire bullets fanned about the player's bearing from it, and is gone.
void burst_walled_shells(ENEMY& owner, const UNIT& player) {
  // Scans every shot slot the storey owns; only kind-85 shells in mode 1 burst.
  for (shot& shell : owner.shots) {
    if (shell.kind != shell_kind || shell.mode != 1) continue;
    // The bearing runs from the shell's centre to the player's centre, as atan2 of dy over dx.
    const double aim = std::atan2(centre_y(player) - (shell.y + shell.height / 2),
                                  centre_x(player) - (shell.x + shell.width / 2));
    // The burst starts from the shell's top-left corner, truncated to whole pixels, not from its
    // centre.
    const auto at_x = static_cast<int32_t>(shell.x);
    const auto at_y = static_cast<int32_t>(shell.y);
    for (const double angle : {aim, aim + burst_spread, aim - burst_spread}) {
      // Each burst shot carries the storey's power.
      owner.fire_shot(owner.power, at_x, at_y, angle, burst_kind);
    }
    // Freeing the slot keeps the same shell from bursting again next frame.
    shell.reset();
  }
}

}  // namespace

tower2::tower2() { build_storey(400); }

void tower2::think(deer& player) {
  // This runs ahead of start_up_or_vanish, so walled shells still burst on frames that end there.
  burst_walled_shells(*this, player);
  if (start_up_or_vanish()) return;
  switch (state) {
    case 1: {
      const int32_t t = state_timer + 1;
      face_player(player);
      image = sheet_cell(sheet, 1);
      // Shells fire at t 50, 100, 150, 200 and 250. The last of these shares a frame with
      // count_phase's switch to state 2.
      if (t % shell_every == 0) {
        play_attack_sound();
        fire_shell(aim_at(player));
      }
      count_phase(shell_phase_frames, 2);
      break;
    }
    case 2:
      run_aimed_stream(player, {.every = stream_every, .within_sixty = true},
                       stream_phase_frames, 1);
      break;
    default:
      break;
  }
}

void tower2::draw() { draw_column(place); }
