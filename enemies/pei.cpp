/*
 * Runs the bouncing flyer. While alive in state 0 it calls bounce with 3 and 10 on every frame; in
 * state 10 it plays the alternating dying on cell 0.
 */
#include "enemies/pei.h"

#include "enemies/flyer_common.h"

namespace {

constexpr enemy_constants constants{.hp = 120, .width = 50, .height = 100, .power = 40, .shots = 1,
                                    .flags = enemy_flag::flying | enemy_flag::contact};
constexpr image_group sheet = images("Image\\pei.png");
constexpr dying_sequence dying{.sheet = sheet, .frames = dying_frames::alternating, .cell = 0};

}  // namespace

pei::pei() { build(constants); }

void pei::think(deer&) {
  start_dying_when_beaten();
  switch (state) {
    case 0:
      bounce(*this, 3, 10);
      image = sheet_cell(sheet, 0);
      break;
    case 10:
      run_dying(dying);
      break;
    default:
      break;
  }
}
