// The pillar carrier that swings its two pillars round itself.
#pragma once

#include "enemies/banuan.h"

class banuan2 : public pillar_carrier {
 public:
  banuan2();
  void think(deer& player) override;
};
static_assert(has_enemy_shape<banuan2>);
