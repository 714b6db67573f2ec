// The greater beast: a longer charge that dashes level even through the
// air, and a leaping dash that drops shots.
#pragma once

#include "enemies/gaburahamu_common.h"

class gaburahamu2 : public charging_beast {
 public:
  gaburahamu2();
  void think(deer& player) override;
  void draw() override;
};
static_assert(has_enemy_shape<gaburahamu2>);
