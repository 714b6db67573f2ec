// Cell 82, played as Mari: a long ground with dips and a wall at the right
// end, walkers and hoppers along it; the door in the last dip leads down
// into the cave.
#pragma once

#include <array>

#include "enemies/linekun1.h"
#include "enemies/uranochi.h"
#include "stages/passage.h"

class stage82 : public passage {
 public:
  void build() override;
  void place_enemies() override;

  std::array<uranochi, 12> walkers{};
  std::array<linekun1, 12> hoppers{};
};
