// A demon that casts rings, fades out, and reappears elsewhere.
#pragma once

#include "enemies/majin_common.h"

class majin3 : public demon {
 public:
  majin3();
  void think(deer& player) override;
};
static_assert(has_enemy_shape<majin3>);
