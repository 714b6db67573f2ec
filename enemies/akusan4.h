// The akusan that sometimes turns about at random and hops in the middle
// of its volley.
#pragma once

#include "enemies/shooter_common.h"

class akusan4 : public shooters::akusan_family {
 public:
  akusan4();
  void think(deer& player) override;
};
static_assert(has_enemy_shape<akusan4>);
