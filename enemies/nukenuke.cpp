/*
 * Runs the shared think of the counter-shooters and builds the one with a single muzzle. Each
 * frame first answers last frame's hit flag (param_b at 1) with cannonballs aimed at the player,
 * then clears the flag and steps the states: state 1 runs until a move ends it, state 2 rests,
 * then the facing flips and the run starts again.
 */
#include "enemies/nukenuke.h"

#include <array>

namespace {

constexpr enemy_constants constants{
    .hp = 110, .width = 50, .height = 150, .power = 50, .shots = 30, .flags = enemy_flag::contact};
constexpr image_group sheet = images("Image\\nukenuke.png");

constexpr int32_t cannonball_kind = 65;
constexpr int32_t speed = 7;
constexpr int32_t last_run_anim = 20;
constexpr int32_t last_rest_timer = 59;
constexpr int32_t rest_cell = 2;

}  // namespace

void counter_shooter::run_counter_shooter(const deer& player, std::span<const muzzle> muzzles,
                                          image_group walk_sheet) {
  start_dying_when_beaten();
  // Nothing here checks hp or state before firing, so the answer still goes out on the frame the
  // body starts dying.
  if (param_b == 1) {
    const double aim = aim_at(player);
    for (const muzzle& m : muzzles) {
      fire_shot(power, centre_x(*this) + m.dx, centre_y(*this) + m.dy, aim, cannonball_kind);
    }
  }
  param_b = 0;
  switch (state) {
    case 0:
      image = sheet_cell(walk_sheet, 0);
      break;
    case 1:
      // A move result of 1 ends the run, and the rest starts with its timer at 0.
      if (move(facing == 1 ? speed : -speed, 0) == 1) {
        state = 2;
        state_timer = 0;
      }
      animate(walk_sheet, 5, last_run_anim, 2);
      break;
    case 2:
      image = sheet_cell(walk_sheet, rest_cell);
      // The rest counts 0 to 59, so it lasts 60 frames; the facing then flips between 1 and 0 and
      // the run animation restarts from its first frame.
      if (state_timer == last_rest_timer) {
        state_timer = 0;
        anim_counter = 0;
        facing = 1 - facing;
        state = 1;
      } else {
        ++state_timer;
      }
      break;
    case 10:
      run_dying(
          {.sheet = walk_sheet, .frames = dying_frames::fixed, .cell = rest_cell, .blink_from = 1});
      break;
    default:
      break;
  }
}

nukenuke::nukenuke() { build(constants); }

void nukenuke::think(deer& player) {
  static constexpr std::array<muzzle, 1> muzzles{{{-17, -17}}};
  run_counter_shooter(player, muzzles, sheet);
}
