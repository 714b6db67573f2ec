#include "enemies/stepnochi.h"

#include "core/draw.h"
#include "enemies/platform_common.h"

namespace {

constexpr enemy_constants constants{.hp = 40, .width = 50, .height = 50, .power = 30, .shots = 1,
                                    .flags = enemy_flag::contact | enemy_flag::rideable};
constexpr image_group sheet = images("Image\\nochi01.png");
constexpr dying_sequence dying{.sheet = sheet, .frames = dying_frames::five_each, .cell = 2};
constexpr int32_t speed = 2;

}  // namespace

stepnochi::stepnochi() {
  build(constants, {{elements::strike, ENEMY::resists}, {elements::slash, ENEMY::weak}});
}

// Only a walking step is handed to a rider: a body that falls or lies
// dying carries nobody along.
void stepnochi::think(deer& player) {
  start_dying_when_beaten();
  switch (state) {
    case 0:
      carry_dx = 0;
      image = sheet_cell(sheet, 0);
      break;
    case 1: {
      // Level with the player counts as left of it.
      facing = centre_x(*this) < centre_x(player) ? 1 : 0;
      const int32_t ahead = facing == 1 ? speed : -speed;
      // Stopped, even part way, it hands over nothing.
      carry_dx = move(ahead, 0) == 1 ? 0 : ahead;
      animate(sheet, 10, 19);
      break;
    }
    case 10:
      carry_dx = 0;
      run_dying(dying);
      break;
    default:
      break;
  }
}

// The body without its trail, its shots, then the board on its back.
void stepnochi::draw() {
  draw_body();
  draw_shots();
  draw_world_image(x, y, sheet_cell(board_sheet, 0), 1);
}
