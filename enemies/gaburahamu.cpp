/*
 * Runs the small beast on the shared beast think. Its state 2 charge dashes from frame 20 to 39
 * and rests until frame 60, then hands back to state 1. In every other state outside dying, the
 * beast roams.
 */
#include "enemies/gaburahamu.h"

namespace {

constexpr enemy_constants constants{
    .hp = 90, .width = 100, .height = 50, .power = 50, .shots = 1, .flags = enemy_flag::contact};
constexpr image_group sheet = images("Image\\gaburahamu.png");
constexpr beast_numbers numbers{.walk = 1, .charge_reach = 200, .jump_height = 150, .jump_speed = 20};
// 20 frames of dashing, then the breather.
constexpr beast_charge charge{.last_dash_frame = 39};

}  // namespace

gaburahamu::gaburahamu() { build(constants); }

void gaburahamu::think(deer& player) {
  think_beast(player, sheet, numbers, [&] {
    if (state != 2) return false;
    // Returning true keeps the roam from also running in this frame.
    if (run_charge(player, sheet, charge) == charge_step::over) state = 1;
    return true;
  });
}

void gaburahamu::draw() { draw_squashing(); }
