/*
 * A demon that floats sideways and bounces within the top band, choosing again every 60 frames.
 * State 2 draws a vertical drift, a facing and the next move: 601 of 1001 draws attack (state 3),
 * the rest float again. An attack fires one orb and a ring of stars on its first frame only, holds
 * a pose, and on frame 51 starts floating again with a facing leaning toward the player.
 */
#include "enemies/majin2.h"

#include "enemies/flyer_common.h"
#include "enemies/leaning_common.h"

namespace {

constexpr enemy_constants kind{.hp = 1000, .width = 150, .height = 150, .shots = 200};
constexpr image_group sheet = images("Image\\majin2.png");
constexpr int32_t float_speed = 5;
constexpr int32_t float_at = 60;  // the frame after timer 59
constexpr int32_t attack_frames = 50;
constexpr int32_t dark_ball = 78;

}  // namespace

majin2::majin2() { build_demon(kind); }

void majin2::think(deer& player) {
  start_dying_when_beaten();
  switch (state) {
    case 0: {  // float
      // t is the timer after this frame's increase, so the first float frame reads 1.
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
      // param_b is the vertical drift: random_up_to(6) gives 0 to 6, so -3 to 3 px a frame.
      param_b = random_up_to(6) - 3;
      facing = random_up_to(1);
      // Draws 400 to 1000 attack; 0 to 399 float again.
      state = random_up_to(1000) > 399 ? 3 : 0;
      state_timer = 0;
      break;
    case 3:  // attack
      // The timer is 0 only on the attack's first frame, so orb and ring fire once.
      if (state_timer == 0) {
        const double aim = aim_at(player);
        fire_ring_shot(*this, {.power = power, .size = 100, .kind = dark_ball, .mode = 6}, aim);
        fire_ring(*this, {.power = power, .size = star_size, .kind = star_kind, .mode = 4},
                  ring_stars, [&](int32_t i) { return aim + i * star_step; });
      }
      image = sheet_cell(sheet, 1);
      // The attack ends on frame 51.
      if (++state_timer > attack_frames) {
        // The next float leans toward the player.
        start_leaning_toward(*this, player);
      }
      break;
    case 10:
      run_dying(demon_dying(sheet));
      break;
    default:
      break;
  }
}
