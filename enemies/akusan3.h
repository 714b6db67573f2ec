// The strong akusan: the more it is hurt the shorter its states, and below
// a third of its hit points it hops between its volleys and fires at the
// top of the hop.
#pragma once

#include "enemies/shooter_common.h"

class akusan3 : public shooters::akusan_family {
 public:
  akusan3();
  void think(deer& player) override;
};
static_assert(has_enemy_shape<akusan3>);
