/*
 * Frame logic and drawing shared by both side parts: think hands act_as_part a part_shape, which
 * supplies the sheet, the bob length and the function fired on frame 30. param_a counts the
 * spin-in down to 0, and draw scales and turns the body while it is above 0. State 10 runs the
 * dying sequence.
 */
#include "enemies/dulvaq_l.h"

#include "core/draw.h"
#include "enemies/double_and_finale_common.h"

namespace {

using angles::pi;

constexpr int32_t own_element = 8;
// Both side parts have these numbers.
constexpr enemy_constants constants{.hp = 800, .width = 100, .height = 100, .power = 45,
                                    .shots = 50, .element = own_element,
                                    .flags = enemy_flag::flying | enemy_flag::contact};
constexpr image_group sheet = images("Image\\dulvaq_l.png");
constexpr int32_t bob_length = 200;
constexpr int32_t volley_frame = 30;
constexpr int32_t spin_in_frames = 60;
constexpr int32_t star_kind = 61;

// Eight stars an eighth of a turn apart, the first at the player.
void fire_ring(dulvaq_l& part, const UNIT& player) {
  const int32_t cx = centre_x(part);
  const int32_t cy = centre_y(part);
  const double aim = aim_from(cx, cy, player);
  for (int32_t k = 0; k < 8; ++k) {
    part.fire_shot_mode(part.power, cx - 10, cy - 10, aim + k * pi / 4, star_kind, 3);
  }
}

}  // namespace

dulvaq_l::dulvaq_l() { build(constants, {{own_element, ENEMY::resists}}); }

void dulvaq_l::think(deer& player) { act_as_part(player, {sheet, bob_length, fire_ring}); }

void dulvaq_l::act_as_part(const UNIT& player, const part_shape& shape) {
  if (param_a > 0) --param_a;
  start_dying_when_beaten();
  switch (state) {
    case 0: {
      const int32_t n = ++state_timer;
      finale_bosses::bob(*this, shape.sheet, n);
      if (n == volley_frame) {
        // The bob sets cell 1 at frame 30; the volley frame shows cell 0 instead.
        image = sheet_cell(shape.sheet, 0);
        shape.fire(*this, player);
      }
      if (n >= shape.bob_length) state_timer = 0;
      break;
    }
    case 10:
      // 28 frames of the two cells in turn, gone in the 29th.
      run_dying({.sheet = shape.sheet, .frames = dying_frames::alternating, .cell = 0,
                 .blink_from = 28, .end = 28});
      break;
    default:
      break;
  }
}

void dulvaq_l::draw() {
  Czanzou::draw(110);
  if (param_a < 1) {
    draw_body();
  } else {
    const int32_t p = param_a;
    // Example: p = 60 gives scale 0 and a turn of 2π, p = 30 gives half size at π, and p = 1 is
    // nearly full size and upright.
    const double grown = 1.0 - p / static_cast<double>(spin_in_frames);
    draw_world_image_rotated_mirror_alpha(centre_x(*this), centre_y(*this),
                                          facing == 0 ? grown : -grown, p * pi / 30, image,
                                          255, facing == 0 ? 1 : 0);
  }
  draw_shots();
}
