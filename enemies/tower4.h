// The third storey: turning crosses of bullets about the player's bearing
// taken at the start of each, then two crosses of flames.
#pragma once

#include "enemies/tower_common.h"

class tower4 : public tower_storey {
 public:
  tower4();
  void think(deer& player) override;
  void draw() override;
};
static_assert(has_enemy_shape<tower4>);
