#include "enemies/canon1.h"

#include "core/sound_catalogue.h"

namespace {

constexpr enemy_constants constants{.hp = 100,
                                    .width = 50,
                                    .height = 50,
                                    .power = 60,
                                    .shots = 200,
                                    .flags = enemy_flag::flying | enemy_flag::rideable};
constexpr image_group picture = images("Image\\canon.png");
constexpr int32_t cannonball_kind = 65;
// The muzzle, from the centre.
constexpr int32_t muzzle_dx = -17;
constexpr int32_t muzzle_dy = -24;

}  // namespace

canon1::canon1() { build(constants); }

void canon1::think(deer&) {
  start_dying_when_beaten();
  hold_unhittable();
  image = sheet_cell(picture, 0);
  switch (state) {
    case 0:
    case 1:
      ++state_timer;
      // Reached or passed, so a restart count above the firing count still
      // fires; a cannon given no firing count stays silent.
      if (param_b > 0 && state_timer >= param_b) {
        state = 2;
        state_timer = 0;
      }
      break;
    case 2:
      state_timer = param_a;
      play_sound(sound("Sound\\e_canon.wav"), 1, 1);
      fire_shot(power, centre_x(*this) + muzzle_dx, centre_y(*this) + muzzle_dy,
                angles::pi - facing * angles::pi, cannonball_kind);
      state = 0;
      break;
    case 10:
      alive = 0;
      break;
    default:
      break;
  }
}
