/*
 * Scripts her companion form as a chain of states: she lands, waits 31 frames with facing 0, then
 * each round spends her hit points and, once they reach its set level, hands over to the next
 * round within the same frame.
 */
#include "enemies/mari5.h"

namespace {

constexpr enemy_constants constants{.hp = 520, .width = 30, .height = 30, .power = 30,
                                    .shots = 200};

constexpr int32_t full_hp = 520;
constexpr int32_t drop_cost = 28;
constexpr int32_t leaping_from = 380;  // and below
constexpr int32_t kicking_from = 200;  // and below
constexpr leaping_round leaping{
    .leap_from = 291, .always_skip = true, .pair_from = 290, .hp_step = 30};
constexpr int32_t kick_from = 90;
constexpr int32_t pass_cost = 15;

}  // namespace

mari5::mari5() { build(constants); }

void mari5::think(deer& player) {
  hold_unhittable();
  start_dying_when_beaten();
  switch (state) {
    case 0: airborne(duel_moves, player); break;
    case 1: {  // landed: she turns left and calls her move
      const int32_t n = next_frame();
      pose(duel_moves, mari_cells::standing);
      anim_counter = 0;
      facing = 0;
      if (n == 31) {
        show_move_cutin(31);
        state = 2;
        state_timer = 0;
      }
      break;
    }
    case 2: dropping_blades(player); break;
    case 3: leaping_blades(player); break;
    case 4: kick_passes(player); break;
    case 10:
      if (dying(duel_moves)) show_move_cutin(32);
      break;
    default: break;
  }
}

void mari5::draw() {
  if (state == 2) {
    draw_duelist(true, param_a);
  } else {
    draw_duelist(state == 3 || state == 4, state_timer * 2 + 50);
  }
}

// Five drops from left to right, each fading in twice as fast as her
// timer would.
void mari5::dropping_blades(const UNIT& player) {
  flying = 1;
  if (hp <= leaping_from) {
    state = 3;
    state_timer = 0;
    leaping_blades(player);
    return;
  }
  const int32_t n = next_frame();
  if (n <= 29) vanish();
  if (n == 30) {
    // The drop's x steps 120 for every 28 hit points spent: at 520, 492, 464, 436 and 408 she
    // lands at 30, 150, 270, 390 and 510, and at 380 the leaping round takes over.
    drop_to(duel_moves, (full_hp - hp) / drop_cost * 120 + 30);
    facing = random_up_to(1);
  }
  if (n >= 31 && n <= 54) {
    param_a = (n - 30) * 15;
    // The extra tick makes n take only the odd values 31 to 53, so the fade in param_a rises 30
    // per call.
    ++state_timer;
  }
  if (n >= 55 && n <= 74) fall_with_blade(n - 55, n - 70);
  if (n == 75) {
    state_timer = 29;
    hp -= drop_cost;
  }
}

void mari5::leaping_blades(const UNIT& player) {
  if (hp <= kicking_from) {
    state = 4;
    state_timer = 0;
    kick_passes(player);
    return;
  }
  // From 380, six rounds of 30 leave her at 200: all skip the rise, she leaps only at 380, 350 and
  // 320, and side pairs come at 350 and 290.
  leaping_blade_round(duel_moves, player, leaping, next_frame());
}

void mari5::kick_passes(const UNIT& player) {
  kick_pass(duel_moves, player, kick_from, pass_cost, next_frame());
}
