/*
 * A hopper cycling through states 0, 2, 3, 4 and back to 0. It rises from a hop, hovers 31 frames
 * facing the player, then dashes 30 frames while diving. It rests 31 frames, then hops again with
 * vspeed 20.
 */
#include "enemies/tantan.h"

namespace {

constexpr enemy_constants constants{
    .hp = 400, .width = 100, .height = 100, .power = 60, .shots = 1, .flags = enemy_flag::contact};
constexpr image_group sheet = images("Image\\tantan.png");
constexpr dying_sequence dying{.sheet = sheet, .frames = dying_frames::fixed, .cell = 0};
constexpr int32_t last_phase_frame = 29;
constexpr int32_t hop_speed = 20;

}  // namespace

tantan::tantan() { build(constants, {{elements::strike, ENEMY::resists}}); }

void tantan::think(deer& player) {
  start_dying_when_beaten();
  switch (state) {
    case 0:
      // Rising from its hop; at the top it winds up where it is.
      if (vspeed > 0) {
        animate(sheet, 5, 20, 2);
      } else {
        state = 2;
        state_timer = 0;
        anim_counter = 0;
      }
      break;
    case 2:
      image = sheet_cell(sheet, 0);
      vspeed = 1;  // the gravity step takes it back to 0: it hovers
      facing = centre_x(*this) < centre_x(player) ? 1 : 0;
      if (state_timer > last_phase_frame) {
        state_timer = 0;
        state = 3;
        // A draw of 0 or 1 turns the dash away from the player.
        if (random_up_to(10) < 2) facing = 1 - facing;  // a feint away
      } else {
        ++state_timer;
      }
      break;
    case 3:
      record(4, state_timer, 5, x, y, image, facing);
      image = sheet_cell(sheet, 2);
      if (grounded != 1) vspeed -= 2;  // it dives as it dashes
      if (state_timer <= last_phase_frame) {
        // facing 1 gives +9 px a frame and facing 0 gives −9.
        move(18 * facing - 9, 0);
        ++state_timer;
      } else {
        state_timer = 0;
        state = 4;
      }
      break;
    case 4:
      image = sheet_cell(sheet, (state_timer / 4) % 2);
      if (state_timer > last_phase_frame) {
        vspeed = hop_speed;
        state_timer = 0;
        state = 0;
      } else {
        ++state_timer;
      }
      break;
    case 10: {
      const int32_t t = state_timer;
      run_dying(dying);
      // t is read before run_dying advances. Until dying.blink_from, the image alternates cells 0
      // and 1 every 3 frames in place of run_dying's own.
      if (t < dying.blink_from) image = sheet_cell(sheet, (t / 3) % 2);
      break;
    }
    default:
      break;
  }
}
