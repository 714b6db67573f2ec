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
    case 0:  // falling
      image = sheet_cell(sheet, standing_cell);
      break;
    case 1:
      walk(player, sheet);
      break;
    case 2:
      if (stand(sheet)) {
        param_a = 1;
        enter(3);
      }
      break;
    case 3:
      swing_sword(sheet);
      keep_distance(player, 5, 2);
      if (weapon_done(sword_frames)) enter(after_strike());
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
    case 10:
      run_warrior_dying(sheet, dying_end);
      break;
    default:
      break;
  }
}
