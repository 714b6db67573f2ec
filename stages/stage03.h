// Cell 3: a climb of blocks and ledges from the ground to a top ledge at
// the right edge, whose door leads to the giant's arena; six walkers on
// the way, whose kills the arena's great counts.
#pragma once

#include <array>

#include "enemies/nochi2.h"
#include "stages/passage.h"

class stage03 : public passage {
 public:
  void build() override;
  void place_enemies() override;

  std::array<nochi2, 6> walkers{};
};
