/*
 * Sets up a wave arena's shared build values and performs its single clear at a given kill count.
 */
#include "stages/wave_arena.h"

#include <array>

namespace {

// Empty cells for the largest arena (13 columns, 20 codes a column).
constexpr std::array<int32_t, 13 * 20> empty_sky{};

}  // namespace

void wave_arena::build_arena(const wave_plan& plan) {
  bgm = plan.bgm;
  background = plan.background;
  start_x = start_point;
  start_y = start_point;
  door_count = 0;
  map.load(plan.map_width, plan.map_height, empty_sky);
}

void wave_arena::clear_at_kills(deer& player, int32_t kills, Messenger* closing) {
  // Acts only in a frame where the kill count equals kills exactly and the stage is not yet
  // cleared, so the closing runs once.
  if (kill_count() != kills || clear_state == 1) return;
  if (closing != nullptr) closing->act(player);
  clear_state = 1;
  if (damage_taken() == 0) great = 1;
}
