#include "enemies/noroi.h"

#include <array>
#include <cstddef>

#include "core/draw.h"

namespace {

constexpr enemy_constants constants{.hp = 700, .width = 250, .height = 200, .power = 60, .shots = 200};
constexpr image_group sheet = images("Image\\noroi.png");
constexpr int32_t halo_cell = 1;
constexpr dying_sequence dying{.sheet = sheet, .frames = dying_frames::alternating, .cell = 0};

constexpr int32_t moves_below = 400;  // hit points before the hit
constexpr int32_t curtain_period = 100;
constexpr int32_t last_count = 199;
constexpr int32_t curtain_shots = 6;
constexpr int32_t curtain_kind = 9;

// The four spots it jumps between, top-left corners, numbered 1 to 4.
struct spot {
  int32_t x = 0;
  int32_t y = 0;
};
constexpr std::array<spot, 4> spots{{{50, 50}, {50, 450}, {500, 50}, {500, 450}}};

}  // namespace

noroi::noroi() { build(constants); }

void noroi::on_hit() {
  if (hp < moves_below) raise_hit_flag();
}

void noroi::think(deer&) {
  start_dying_when_beaten();
  switch (state) {
    case 0:
      image = sheet_cell(sheet, 0);
      break;
    case 1:
      haunt();
      break;
    case 10:
      // Whatever shot 0 holds stops hurting with the body.
      if (state_timer == 0) {
        if (shot* first = shot_at(0)) first->active = 0;
      }
      run_dying(dying);
      break;
    default:
      break;
  }
  param_b = 0;
}

void noroi::haunt() {
  if (anim_counter % curtain_period == 0) {
    for (int32_t i = 0; i < curtain_shots; ++i) {
      fire_shot(power, 50 + 104 * i, 0, angles::half_pi, curtain_kind);
    }
  }
  if (param_b == 1) move_to_another_spot();
  anim_counter = anim_counter >= last_count ? 0 : anim_counter + 1;
}

// Never the spot it stands on: the roll's own spot, else the next one.
void noroi::move_to_another_spot() {
  const int32_t roll = random_up_to(3);
  int32_t next = roll + 1;
  if (next == param_a) next = roll + 2 == 5 ? 1 : roll + 2;
  param_a = next;
  const spot& at = spots[static_cast<std::size_t>(next - 1)];
  x = at.x;
  y = at.y;
}

// No trail and no blink test: the halo turns once in 200 frames and the
// body pulses between three and five quarters of its size.
void noroi::draw() {
  const int32_t a = anim_counter;
  const int32_t cx = centre_x(*this);
  const int32_t cy = centre_y(*this);
  draw_world_image_rotated_alpha(cx, cy, 1.0, a * angles::two_pi / 200, sheet_cell(sheet, halo_cell),
                                 100);
  const double scale = a < 100 ? a / 200.0 + 0.75 : 1.25 - (a - 100) / 200.0;
  draw_world_image_rotated_alpha(cx, cy, scale, 0.0, image, 160);
  draw_shots();
}
