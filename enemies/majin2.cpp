#include "enemies/majin2.h"

#include "enemies/flyer_common.h"
#include "enemies/leaning_common.h"

namespace {

constexpr enemy_constants constants{
    .hp = 1000, .width = 150, .height = 150, .power = 30, .shots = 200,
    .flags = enemy_flag::flying | enemy_flag::contact};
constexpr image_group sheet = images("Image\\majin2.png");
constexpr dying_sequence dying{
    .sheet = sheet, .frames = dying_frames::alternating, .cell = 0, .blink_from = 28, .end = 28};
constexpr int32_t float_speed = 5;
constexpr int32_t float_at = 60;  // the frame after timer 59
constexpr int32_t band_bottom = 100;
constexpr int32_t attack_frames = 50;
constexpr int32_t dark_ball = 78;
constexpr int32_t star = 61;
constexpr int32_t ring_count = 16;

}  // namespace

majin2::majin2() { build(constants, {{7, ENEMY::weak}, {8, ENEMY::resists}}); }

void majin2::think(deer& player) {
  start_dying_when_beaten();
  switch (state) {
    case 0: {  // float
      const int32_t t = ++state_timer;
      image = sheet_cell(sheet, (t % 30) / 10);
      if (t == float_at) {
        state = 2;
        state_timer = 0;
      }
      move(facing == 1 ? float_speed : -float_speed, 0);
      move(0, param_b);
      // Kept to the band y 0 to 100 of the stage.
      if ((y < 0 && param_b <= 0) || (y > band_bottom && param_b >= 1)) param_b = -param_b;
      break;
    }
    case 2:  // decide
      param_b = random_up_to(6) - 3;
      facing = random_up_to(1);
      state = random_up_to(1000) > 399 ? 3 : 0;
      state_timer = 0;
      break;
    case 3:  // attack
      if (state_timer == 0) {
        const double aim = aim_at(player);
        fire_ring_shot(*this, {.power = power, .size = 100, .kind = dark_ball, .mode = 6}, aim);
        fire_ring(*this, {.power = power, .size = 20, .kind = star, .mode = 4}, ring_count,
                  [&](int32_t i) { return aim + i * 3.1415926205 * 0.125; });
      }
      image = sheet_cell(sheet, 1);
      if (++state_timer > attack_frames) {
        // The next float leans toward the player.
        facing = facing_leaning_toward(*this, player);
        state = 0;
        state_timer = 0;
      }
      break;
    case 10:
      run_dying(dying);
      break;
    default:
      break;
  }
}
