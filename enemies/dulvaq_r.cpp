#include "enemies/dulvaq_r.h"

namespace {

constexpr image_group sheet = images("Image\\dulvaq_r.png");
constexpr int32_t bob_length = 210;
constexpr int32_t dark_ball_kind = 78;

void fire_dark_ball(dulvaq_l& part, const UNIT& player) {
  const int32_t cx = centre_x(part);
  const int32_t cy = centre_y(part);
  part.fire_shot_mode(part.power, cx - 50, cy - 50, aim_from(cx, cy, player), dark_ball_kind, 4);
}

}  // namespace

// The numbers are the left part's, built by its constructor.
dulvaq_r::dulvaq_r() = default;

void dulvaq_r::think(deer& player) { act_as_part(player, {sheet, bob_length, fire_dark_ball}); }
