/*
 * A contact ball that shows cell 0 while in state 0. In state 1 it walks 4 px a frame and probes
 * ledges, while anim_counter, kept in 0 to 99, picks between two roll cells; draw_rolling draws
 * it.
 */
#include "enemies/laly.h"

namespace {

constexpr enemy_constants constants{
    .hp = 20, .width = 50, .height = 50, .power = 40, .shots = 1, .flags = enemy_flag::contact};
constexpr image_group sheet = images("Image\\laly.png");
constexpr dying_sequence dying{.sheet = sheet, .frames = dying_frames::alternating, .cell = 0};

}  // namespace

laly::laly() { build(constants); }

void laly::think(deer&) {
  start_dying_when_beaten();
  switch (state) {
    case 0:
      image = sheet_cell(sheet, 0);
      break;
    case 1:
      walk_step(4, ledge_rule::probe);
      // The cell changes every 5 counts of anim_counter, so the roll speed follows the walk.
      image = sheet_cell(sheet, (anim_counter / 5) % 2);
      // It rolls the way it now faces, so a turn rolls back at once.
      anim_counter += facing == 1 ? 1 : -1;
      // Wraps either way to stay in 0 to 99: rolling back from 0 gives -1, which becomes 99.
      if (anim_counter > 99) anim_counter = 0;
      if (anim_counter < 0) anim_counter = 99;
      break;
    case 10:
      run_dying(dying);
      break;
    default:
      break;
  }
}

void laly::draw() { draw_rolling(*this); }
