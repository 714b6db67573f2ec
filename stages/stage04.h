// Cell 4: a roof over a walled chamber, the way down at the left edge and
// a climb of blocks up the right edge to the door under the start point,
// which leads to the goal run behind the cell.
#pragma once

#include <array>

#include "enemies/hari2.h"
#include "enemies/mimizu1.h"
#include "enemies/nochi2.h"
#include "enemies/tintara2.h"
#include "stages/passage.h"

class stage04 : public passage {
 public:
  void build() override;
  void place_enemies() override;

  std::array<mimizu1, 10> worms{};
  std::array<hari2, 10> spikes{};
  std::array<tintara2, 10> sprinters{};
  std::array<nochi2, 10> walkers{};
};
