#include "enemies/platform_common.h"

#include "core/draw.h"

namespace {

constexpr int32_t giving_way_frames = 10;  // left after the 11th
constexpr int32_t gone_frames = 20;        // back after the 21st
constexpr int32_t spin_frames = 20;        // one full turn

// Touching counts: the edges are inclusive, and only a grounded player on
// the top edge stands on the board.
bool stands_on(const UNIT& player, const UNIT& board) {
  return player.x + player.width >= board.x && board.x + board.width >= player.x &&
         player.y + player.height == board.y && player.is_grounded() == 1;
}

}  // namespace

void platform_board::slide(int32_t speed) {
  param_a = x;
  if (move(facing == 1 ? speed : -speed, 0) == 1) facing = 1 - facing;
  carry_dx = x - param_a;
}

void platform_board::crumble(const UNIT& player) {
  switch (state) {
    case solid:
      rideable = 1;
      if (stands_on(player, *this)) {
        state = giving_way;
        state_timer = 0;
      }
      break;
    case giving_way:
      ++state_timer;
      if (state_timer > giving_way_frames) {
        state = gone;
        state_timer = 0;
      }
      break;
    case gone:
      rideable = 0;
      ++state_timer;
      if (state_timer > gone_frames) {
        state = solid;
        state_timer = 0;
      }
      break;
    default:
      break;
  }
}

void platform_board::draw_crumbling() const {
  if (state == gone) {
    const double angle = state_timer * angles::two_pi / spin_frames;
    draw_world_image_rotated_alpha(centre_x(*this), centre_y(*this), 1.0, angle, image, 255);
  } else {
    draw_world_image(x, y, image, 1);
  }
}
