// What the boards share: the sheet, the slide of the moving ones, and the
// giving way of the crumbling ones with their spinning picture. A board
// adds no members, like every enemy class.
#pragma once

#include "enemies/enemy_common.h"

// Two 50x6 cells: 0 the plain board, 1 the crumbling one.
inline constexpr image_group board_sheet = images("Image\\step.png");

class platform_board : public ENEMY {
 public:
  // The crumbling boards' states.
  static constexpr int32_t solid = 0;
  static constexpr int32_t giving_way = 2;
  static constexpr int32_t gone = 3;

 protected:
  // speed pixels in the facing (1 right, 0 left), turning back when
  // stopped; the rider gets only the distance really covered. param_a keeps
  // the x before the move.
  void slide(int32_t speed);
  // Solid until the player stands on it, solid 11 frames more, then gone
  // for 21 frames and solid again. Other riders never start it.
  void crumble(const UNIT& player);
  // Spinning once round its centre while gone, else plain at (x, y).
  void draw_crumbling() const;
};
