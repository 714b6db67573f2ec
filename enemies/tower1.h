// The bottom storey of the tower: rings of ten bullets, then a stream of
// aimed ones.
#pragma once

#include "enemies/tower_common.h"

class tower1 : public tower_storey {
 public:
  tower1();
  void think(deer& player) override;
  void draw() override;
};
static_assert(has_enemy_shape<tower1>);
