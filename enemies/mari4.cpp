/*
 * Runs this duel one frame per think: the finale check first, then shared_move, then states 7, 9,
 * 12 (the wall kick), 13, the kick-pass finale 14 and the big blade 15 here.
 */
#include "enemies/mari4.h"

namespace {

constexpr enemy_constants constants{.hp = 1800, .width = 30, .height = 30, .power = 45,
                                    .shots = 200};

constexpr triple_run run{.speed = 6, .skip = 0};
constexpr int32_t kick_from = 100;
constexpr int32_t pass_cost = 5;
constexpr int32_t big_blade_frames = 130;

}  // namespace

mari4::mari4() { build(constants); }

void mari4::think(deer& player) {
  if (enter_finale_or_drain(finale_threshold)) show_move_cutin(29);
  if (shared_move(later_duel_moves, duel_choices, player)) return;
  switch (state) {
    case 7: triple_swing(later_duel_moves, player, run); break;
    case 9: sweep(later_duel_moves); break;
    case 12: wall_kick(later_duel_moves); break;
    case 13: leap_or_big_blade(later_duel_moves, player); break;
    case 14: {
      const int32_t n = next_frame();
      blink = 1;
      // Each pass costs 5, so 40 passes drain her from 200; the kick starts at frame 100 of each
      // pass.
      kick_pass(later_duel_moves, player, kick_from, pass_cost, n);
      break;
    }
    case 15: big_blade(player); break;
    default: break;
  }
}

void mari4::draw() { draw_fading_finale(); }

void mari4::big_blade(const UNIT& player) {
  const int32_t n = next_frame();
  big_blade_opening(later_duel_moves, player, n);
  // The blade circles in frames 88 to 107, and she holds its pose until frame 130.
  if (n >= big_blade_frames) {
    param_a = 0;
    param_b = 0;
    end_move();
  }
}
