#include "enemies/gaburahamu2.h"

namespace {

constexpr enemy_constants constants{
    .hp = 300, .width = 100, .height = 50, .power = 50, .shots = 100, .flags = enemy_flag::contact};
constexpr image_group sheet = images("Image\\gaburahamu2.png");
constexpr dying_sequence dying{
    .sheet = sheet, .frames = dying_frames::fixed, .cell = 1, .blink_from = 1};
constexpr beast_numbers numbers{.walk = 2, .charge_reach = 300, .jump_height = 400, .jump_speed = 30};
constexpr int32_t leap_state = 4;
constexpr int32_t leap_speed = 20;
constexpr int32_t drop_kind = 3;
constexpr int32_t drop_size = 30;

}  // namespace

gaburahamu2::gaburahamu2() { build(constants); }

void gaburahamu2::think(deer& player) {
  start_dying_when_beaten();
  switch (state) {
    case 2:
    case leap_state: {
      if (state_timer == 0) face_player(player);
      const int32_t t = charge_frame();
      if (t <= 19) {
        image = sheet_cell(sheet, 0);
      } else if (t <= 49) {
        // Held level: each gravity step takes the 1 back to 0.
        vspeed = 1;
        image = sheet_cell(sheet, 1);
        move(facing == 1 ? 10 : -10, 0);
        if (state == leap_state && t % 9 == 0) {
          fire_from_centre(power, drop_size, angles::half_pi, drop_kind);
        }
      } else if (t == 60) {
        state_timer = 0;
        // A leaping dash follows now and then, only from the ground.
        if (random_up_to(2) == 0 && grounded == 1) {
          vspeed = leap_speed;
          state = leap_state;
        } else {
          state = 1;
        }
      }
      break;
    }
    case 10:
      run_dying(dying);
      break;
    default:
      roam(player, sheet, numbers);
      break;
  }
}

void gaburahamu2::draw() {
  draw_squashing();
  draw_shots();  // the stage's shot layer draws them again
}
