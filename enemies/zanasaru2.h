// The sweeper of the second flying arena: wider fans, a denser stream, a
// threefold blast, and below two fifths of its hit points a screen cleared
// of shots, cut-in 25 and a rapid random stream until it dies.
#pragma once

#include "enemies/zanasaru_common.h"

class zanasaru2 : public orb_sweeper {
 public:
  zanasaru2();
  void think(deer& player) override;

 private:
  void run_enraged(deer& player);
};
static_assert(has_enemy_shape<zanasaru2>);
