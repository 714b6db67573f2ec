/*
 * Holds what the nochi bosses share. fire_ring_of_five spreads five shots evenly round the body's
 * centre, starting at the player. roll_and_act is a giant's whole frame: one roll kept in scratch,
 * then one of three branches. The airborne giant is carried forward, the landed one walks, stands
 * or jumps by that roll, and a dying one plays its dying.
 */
#include "enemies/big_nochi_common.h"

#include "core/sound_catalogue.h"

namespace {

constexpr int32_t ring_kind = 3;
constexpr int32_t ring_shots = 5;
constexpr int32_t ring_half_size = 15;

constexpr int32_t walk_below = 60;  // rolls 0-59 walk
constexpr int32_t frames_per_cell = 5;
constexpr int32_t last_count = 9;

constexpr int32_t dying_still_until = 15;
constexpr int32_t dying_end = 30;

}  // namespace

void fire_ring_of_five(UNIT& body, const UNIT& player) {
  const int32_t cx = centre_x(body);
  const int32_t cy = centre_y(body);
  const double aim = aim_from(cx, cy, player);
  for (int32_t k = 0; k < ring_shots; ++k) {
    // The 15 px offset up-left puts each shot's start on the body's centre.
    body.fire_shot(body.power, cx - ring_half_size, cy - ring_half_size,
                   aim + k * 2 * angles::pi / ring_shots, ring_kind);
  }
}

void giant_nochi::roll_and_act(const UNIT& player, const giant_numbers& numbers) {
  start_dying_when_beaten();
  // Rolled in every frame, dying included, so the draws keep their order.
  scratch = random_up_to(100);
  switch (state) {
    case 0:
      move(facing == 1 ? numbers.air_speed : -numbers.air_speed, 0);
      image = sheet_cell(numbers.sheet, 0);
      if (numbers.rings_at_top && vspeed == 0) fire_ring_of_five(*this, player);
      break;
    case 1:
      on_the_ground(scratch, numbers);
      break;
    case 10:
      die_as_giant(numbers.sheet);
      break;
    default:
      break;
  }
}

void giant_nochi::on_the_ground(int32_t roll, const giant_numbers& numbers) {
  // Rolls 0 to 59 walk, rolls from 60 up to jump_from stand, and the rest jump; with jump_from 90,
  // rolls 60 to 89 stand.
  if (roll < walk_below) {
    walk_step(numbers.walk_speed);
    animate(numbers.sheet, frames_per_cell, last_count);
  } else if (roll < numbers.jump_from) {
    // Standing keeps the walk cell that anim_counter last reached.
    image = sheet_cell(numbers.sheet, anim_counter / frames_per_cell);
  } else {
    play_sound(sound("Sound\\nochi01.wav"), 1, 1);
    vspeed = numbers.jump_speed;
  }
}

void giant_nochi::die_as_giant(image_group sheet) {
  if (state_timer == 0) {
    play_sound(sound("Sound\\nochi02.wav"), 1, 1);
    contact_shot_off();
  }
  if (state_timer < dying_still_until) {
    image = sheet_cell(sheet, 2);
  } else {
    // From timer 15, even frames show cell 3 and odd ones the blank image.
    image = state_timer % 2 == 0 ? sheet_cell(sheet, 3) : blank_image();
  }
  if (state_timer == dying_end) alive = 0;
  ++state_timer;
}
