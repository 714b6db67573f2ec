/*
 * Runs one frame of a beast's charge from the frame number that charge_frame gives, and reports
 * the step so the caller can pick the next state.
 */
#include "enemies/gaburahamu_common.h"

namespace {

constexpr int32_t last_windup_frame = 19;
constexpr int32_t dash_speed = 10;
constexpr int32_t last_frame = 60;

}  // namespace

charge_step charging_beast::run_charge(const UNIT& player, image_group sheet,
                                       const beast_charge& charge) {
  if (charge.faces_player && state_timer == 0) face_player(player);
  const int32_t t = charge_frame();
  if (t <= last_windup_frame) {
    image = sheet_cell(sheet, 0);
    return charge_step::winding_up;
  }
  if (t <= charge.last_dash_frame) {
    // Held level: each gravity step takes the 1 back to 0.
    if (charge.held_level) vspeed = 1;
    image = sheet_cell(sheet, 1);
    move(facing == 1 ? dash_speed : -dash_speed, 0);
    return charge_step::dashing;
  }
  // Resting frames set no cell, so the dash's cell 1 stays on until frame 60.
  if (t != last_frame) return charge_step::resting;
  state_timer = 0;
  return charge_step::over;
}
