/*
 * Runs a small walking robot: state 1 walks two pixels a step and sometimes stops to throw a claw
 * to each side, state 2 pauses for 40 frames, then state 0 shows it standing until it walks again;
 * state 10 dies.
 */
#include "enemies/mekani1.h"

#include "core/sound_catalogue.h"

namespace {

constexpr enemy_constants constants{
    .hp = 100, .width = 50, .height = 50, .power = 40, .shots = 10, .flags = enemy_flag::contact};
constexpr image_group sheet = images("Image\\mekani01.png");
constexpr int32_t step = 2;
constexpr int32_t walk_chances = 491;  // of random_up_to(500)'s 501
constexpr int32_t claw_kind = 15;
constexpr int32_t claw_width = 40;
constexpr int32_t pause_last_timer = 39;
constexpr dying_sequence dying{
    .sheet = sheet, .frames = dying_frames::fixed, .cell = 2, .blink_from = 1};

}  // namespace

mekani1::mekani1() {
  build(constants, {{elements::strike, ENEMY::weak},
                    {elements::slash, ENEMY::resists},
                    {elements::pierce, ENEMY::weak}});
}

void mekani1::think(deer&) {
  start_dying_when_beaten();
  switch (state) {
    case 0:
      image = sheet_cell(sheet, 0);
      break;
    case 1:
      // Draws 0 to 490 walk; the other 10 of 501, about one frame in 50, throw the claws.
      if (random_up_to(500) < walk_chances) {
        walk_step(step, ledge_rule::tile_or_slowing);
        animate(sheet, 10, 19);
      } else {
        // A claw along the ground on each side, right first.
        image = sheet_cell(sheet, anim_counter / 10);
        state_timer = 0;
        fire_shot(power, x + width, y, 1, claw_kind);
        // The left claw starts claw_width left of x, so a claw of that width ends at the body's
        // edge.
        fire_shot(power, x - claw_width, y, 0, claw_kind);
        state = 2;
      }
      break;
    case 2:
      if (state_timer == 0) play_sound(sound("Sound\\e_mekani.wav"), 1, 1);
      image = sheet_cell(sheet, 0);
      // Timer 0 to 39: 40 frames, the sound only on the first.
      if (state_timer == pause_last_timer) {
        state_timer = 0;
        state = 0;  // the next gravity step lands it: walking again
      } else {
        ++state_timer;
      }
      break;
    case 10:
      run_dying(dying);
      break;
    default:
      break;
  }
}
