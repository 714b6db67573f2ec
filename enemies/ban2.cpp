/*
 * Runs the swordsman's second fight on top of the shared fight. Each frame it starts dying when
 * beaten and steers its orbs. Once flying reads 1, any frame in state 0 or 1 goes to the laser.
 * From there the laser (8) ends in the ring (11), the ring in the corner fans (9), and the fans
 * back in the laser.
 */
#include "enemies/ban2.h"

#include "core/sound_catalogue.h"

namespace {

using angles::pi;

constexpr enemy_constants constants{.hp = 2000, .width = 100, .height = 50, .power = 30,
                                    .shots = 200};
constexpr image_group first_form_sheet = images("Image\\ban2.png");

constexpr sound_ref charge_sound = sound("Sound\\e_ban2.wav");
constexpr sound_ref cast_sound = sound("Sound\\bmimi01.wav");

constexpr int32_t laser_state = 8;
constexpr int32_t fans_state = 9;
constexpr int32_t ring_state = 11;
constexpr int32_t ring_orbs = 12;

}  // namespace

ban2::ban2() : ban(constants) {}

void ban2::think(deer& player) {
  start_dying_when_beaten();
  steer_homing_orbs(player);
  const bool second_form = flying == 1;
  if (second_form && (state == 0 || state == 1)) {
    param_b = 2;  // no choice any more
    end_attack(laser_state);
    return;
  }
  switch (state) {
    case laser_state: second_form_laser(player); break;
    case fans_state: corner_fans(first_form_sheet, laser_state); break;
    case ring_state: ring(player); break;
    default: fight(first_form_sheet, true, player); break;
  }
}

void ban2::second_form_laser(const UNIT& player) {
  // The charge sound plays on the entry frame. The pose holds for timers 1 to 39, the shots leave
  // at 100 and the state ends at 130.
  if (state_timer == 0) play_sound(charge_sound, 1, 1);
  ++state_timer;
  if (state_timer < 40) image = second_form_pose();
  if (state_timer == 100) fire_laser(player);
  if (state_timer >= 130) end_attack(ring_state);
}

void ban2::ring(const UNIT& player) {
  ++state_timer;
  image = second_form_pose();
  if (state_timer < 100) trail_pose();
  if (state_timer == 100) {
    play_sound(cast_sound, 1, 1);
    const double aim = aim_at(player);
    // Twelve orbs pi/6 apart close a full turn, with the first aimed at the player; each starts 10
    // px up-left of the centre.
    for (int32_t k = 0; k < ring_orbs; ++k) {
      fire_orb(power, centre_x(*this) - 10, centre_y(*this) - 10, aim + k * pi / 6);
    }
  }
  if (state_timer >= 130) end_attack(fans_state);
}
