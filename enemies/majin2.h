// A demon floating in the top band of the stage, firing an orb and a ring.
#pragma once

#include "enemies/majin_common.h"

class majin2 : public demon {
 public:
  majin2();
  void think(deer& player) override;
};
static_assert(has_enemy_shape<majin2>);
