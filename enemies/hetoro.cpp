/*
 * Drives the sword duel. The stand leads to the sword strike, after_strike sends each strike to
 * the walk, a jump or the rise, and the rise leads to hovering rings. The plunge then returns to
 * the walk. Below half the hit points the rings grow from 5 to 7 bullets.
 */
#include "enemies/hetoro.h"

namespace {

constexpr enemy_constants constants{
    .hp = 400, .width = 50, .height = 50, .power = 40, .shots = 200};
constexpr image_group sheet = images("Image\\hetoro.png");
constexpr int32_t jump_speed = 11;
constexpr int32_t dying_end = 30;

}  // namespace

hetoro::hetoro() { build(constants); }

void hetoro::think(deer& player) {
  start_dying_when_beaten();
  switch (state) {
    case 2:
      stand(sheet, 3);
      break;
    case 3:
      if (strike_with_sword(player, sheet)) enter(after_strike(1, true));
      break;
    case 4:
      crouch_and_jump(player, sheet, jump_speed);
      break;
    case 5:
      rise(sheet);
      break;
    case 6:
      hover_with_rings(player, sheet, below_half() ? 7 : 5);
      break;
    case 7:
      plunge(player, sheet, below_half(), 1);
      break;
    default:
      run_shared_state(player, sheet, dying_end);
      break;
  }
}
