// The sweeper of the first flying arena: fans of three, streams, rings and
// the blast, round and round until it dies.
#pragma once

#include "enemies/zanasaru_common.h"

class zanasaru : public orb_sweeper {
 public:
  zanasaru();
  void think(deer& player) override;
};
static_assert(has_enemy_shape<zanasaru>);
