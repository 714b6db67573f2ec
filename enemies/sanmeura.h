// The sanme that fires three rings of five single shots, aiming anew for
// each.
#pragma once

#include "enemies/shooter_common.h"

class sanmeura : public shooters::crawling_shooter {
 public:
  sanmeura();
  void think(deer& player) override;
};
static_assert(has_enemy_shape<sanmeura>);
