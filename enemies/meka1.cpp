#include "enemies/meka1.h"

namespace {

constexpr enemy_constants constants{
    .hp = 200, .width = 50, .height = 100, .power = 60, .shots = 10, .flags = enemy_flag::contact};
constexpr image_group sheet = images("Image\\meka1.png");
constexpr dying_sequence dying{
    .sheet = sheet, .frames = dying_frames::fixed, .cell = 2, .blink_from = 1};
constexpr int32_t walk_steps = 60;  // the state ends on the step after this many
constexpr int32_t last_pause_frame = 29;

}  // namespace

meka1::meka1() {
  build(constants, {{elements::slash, ENEMY::resists}, {elements::pierce, ENEMY::weak}});
}

void meka1::think(deer& player) {
  start_dying_when_beaten();
  switch (state) {
    case 0:
      image = sheet_cell(sheet, 0);
      break;
    case 1:
      // One frame in about fifty it stalls: no step, no animation, no count.
      if (random_up_to(500) > 490) break;
      walk_step(4, ledge_rule::tile_or_slowing);
      animate(sheet, 10, 19);
      ++state_timer;
      if (state_timer > walk_steps) {
        state = 2;
        state_timer = 0;
      }
      break;
    case 2:
      facing = player.x >= x ? 1 : 0;
      image = sheet_cell(sheet, 0);
      // The next gravity step lands it and it walks again.
      if (count_rest(last_pause_frame)) state = 0;
      break;
    case 10:
      run_dying(dying);
      break;
    default:
      break;
  }
}
