/*
 * Runs this duel one frame per think: the finale check comes first, shared_move takes the common
 * states, and states 7, 9, 12, 13 and 14 are run here with the later move set.
 */
#include "enemies/mari3.h"

namespace {

constexpr enemy_constants constants{.hp = 1500, .width = 30, .height = 30, .power = 45,
                                    .shots = 200};

constexpr triple_run run{.speed = 6, .skip = 0};
// She keeps her gravity, so the leaps come down between blades; below
// 91 hit points she runs without leaping.
constexpr leaping_round finale_round{
    .leap_from = 91, .always_skip = false, .pair_from = 90, .hp_step = 10};

}  // namespace

mari3::mari3() { build(constants); }

void mari3::think(deer& player) {
  if (enter_finale_or_drain(finale_threshold)) show_move_cutin(6);
  if (shared_move(later_duel_moves, duel_choices, player)) return;
  switch (state) {
    case 7: triple_swing(later_duel_moves, player, run); break;
    case 9: sweep(later_duel_moves); break;
    case 12: dash_through(later_duel_moves, player, true); break;
    case 13: leap_blade(later_duel_moves, player); break;
    case 14: {
      const int32_t n = next_frame();
      blink = 1;
      // Rounds cost 10 each, so from 180 she has 18; the side pair comes only on the rounds
      // starting at 170, 150, 130, 110 and 90.
      leaping_blade_round(later_duel_moves, player, finale_round, n);
      break;
    }
    default: break;
  }
}

void mari3::draw() { draw_fading_finale(); }
