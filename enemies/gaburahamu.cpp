#include "enemies/gaburahamu.h"

namespace {

constexpr enemy_constants constants{
    .hp = 90, .width = 100, .height = 50, .power = 50, .shots = 1, .flags = enemy_flag::contact};
constexpr image_group sheet = images("Image\\gaburahamu.png");
constexpr dying_sequence dying{
    .sheet = sheet, .frames = dying_frames::fixed, .cell = 1, .blink_from = 1};
constexpr beast_numbers numbers{.walk = 1, .charge_reach = 200, .jump_height = 150, .jump_speed = 20};

}  // namespace

gaburahamu::gaburahamu() { build(constants); }

void gaburahamu::think(deer& player) {
  start_dying_when_beaten();
  switch (state) {
    case 2: {
      // A wind-up, 20 frames of dashing 10 px, and a breather.
      const int32_t t = charge_frame();
      if (t <= 19) {
        image = sheet_cell(sheet, 0);
      } else if (t <= 39) {
        image = sheet_cell(sheet, 1);
        move(facing == 1 ? 10 : -10, 0);
      } else if (t == 60) {
        state_timer = 0;
        state = 1;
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

void gaburahamu::draw() { draw_squashing(); }
