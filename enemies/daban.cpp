/*
 * Drives the burrower round a cycle of states: idle 0, surfacing 1, wave and sinking 2, hidden
 * travel 3 and rising 4, with 10 for dying. Each timed state counts state_timer up from 0 and sets
 * it back to 0 as it hands on. Only state 0 has no exit here.
 */
#include "enemies/daban.h"

#include "core/sound_catalogue.h"

namespace {

constexpr enemy_constants constants{
    .hp = 300, .width = 100, .height = 100, .power = 30, .shots = 45};
constexpr image_group sheet = images("Image\\daban.png");
constexpr int32_t wave_kind = 14;
constexpr int32_t wave_size = 30;
constexpr int32_t rise_last_timer = 39;  // surfacing, sinking and rising: 40 frames each
constexpr int32_t sunk_timer = 40;
constexpr int32_t hidden_step = 3;
constexpr dying_sequence dying{
    .sheet = sheet, .frames = dying_frames::fixed, .cell = 2, .blink_from = 1};

}  // namespace

daban::daban() { build(constants, {{elements::strike, ENEMY::resists}}); }

void daban::think(deer&) {
  start_dying_when_beaten();
  switch (state) {
    case 0:
      image = sheet_cell(sheet, 0);
      break;
    case 1:  // surfacing
      // Timers 0 to 39 are stepped to 40, with cells 0 and 1 alternating every 5 counts. The check
      // below moves on in the frame the timer reaches 40.
      if (state_timer <= rise_last_timer) {
        ++state_timer;
        image = sheet_cell(sheet, (state_timer / 5) % 2);
      }
      if (state_timer > rise_last_timer) {
        state_timer = 0;
        state = 2;
      }
      break;
    case 2:  // an earth wave each way along the ground, then sinking
      if (state_timer == 0) {
        // Both waves start half a wave left of the centre, at the body's y.
        fire_shot(power, centre_x(*this) - wave_size / 2, y, 1, wave_kind);
        fire_shot(power, centre_x(*this) - wave_size / 2, y, 0, wave_kind);
        play_sound(sound("Sound\\e_ban.wav"), 1, 1);
        state_timer = 1;
      } else if (state_timer <= rise_last_timer) {
        // Timers 1 to 39 sink through cells 0 to 3, ten counts each.
        image = sheet_cell(sheet, state_timer / 10);
        ++state_timer;
      } else if (state_timer == sunk_timer) {
        facing = random_up_to(1);
        param_a = random_up_to(75) + 25;  // frames of hidden travel, less one
        image = blank_image();
        state_timer = 0;
        state = 3;
      }
      break;
    case 3:  // hidden
      image = blank_image();
      hold_unhittable();
      walk_step(hidden_step, ledge_rule::tile_or_slowing);
      if (state_timer < param_a) {
        ++state_timer;
      } else if (state_timer == param_a) {
        state_timer = 0;
        state = 4;
      }
      break;
    case 4:  // rising
      if (state_timer <= rise_last_timer) {
        // Cells 3 down to 0 play the sinking in reverse.
        image = sheet_cell(sheet, 3 - state_timer / 10);
        ++state_timer;
      }
      if (state_timer > rise_last_timer) {
        state_timer = 0;
        state = 0;  // it lands and surfaces again
      }
      break;
    case 10:
      run_dying(dying);
      break;
    default:
      break;
  }
}
