/*
 * Runs the greater beast on the shared beast think. It has two charge states: the plain charge in
 * 2, and a leaping charge in 4 that drops shots straight down. Each charge faces the player at its
 * start and stays level even in the air.
 */
#include "enemies/gaburahamu2.h"

namespace {

constexpr enemy_constants constants{
    .hp = 300, .width = 100, .height = 50, .power = 50, .shots = 100, .flags = enemy_flag::contact};
constexpr image_group sheet = images("Image\\gaburahamu2.png");
constexpr beast_numbers numbers{.walk = 2, .charge_reach = 300, .jump_height = 400, .jump_speed = 30};
constexpr beast_charge charge{.last_dash_frame = 49, .faces_player = true, .held_level = true};
constexpr int32_t leap_state = 4;
constexpr int32_t leap_speed = 20;
constexpr int32_t drop_kind = 3;
constexpr int32_t drop_size = 30;

}  // namespace

gaburahamu2::gaburahamu2() { build(constants); }

void gaburahamu2::think(deer& player) {
  think_beast(player, sheet, numbers, [&] {
    if (state != 2 && state != leap_state) return false;
    switch (run_charge(player, sheet, charge)) {
      case charge_step::dashing:
        // Only the leaping dash drops shots, one on each timer value divisible by 9, at half_pi,
        // from the centre.
        if (state == leap_state && state_timer % 9 == 0) {
          fire_from_centre(power, drop_size, angles::half_pi, drop_kind);
        }
        break;
      case charge_step::over:
        // A leaping dash follows now and then, only from the ground.
        if (random_up_to(2) == 0 && grounded == 1) {
          vspeed = leap_speed;
          state = leap_state;
        } else {
          state = 1;
        }
        break;
      default:
        break;
    }
    return true;
  });
}

void gaburahamu2::draw() {
  draw_squashing();
  draw_shots();  // the stage's shot layer draws them again
}
