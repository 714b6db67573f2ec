// Cell 20: a narrow climb over spikes on crumbling boards and one moving
// board, up to the door on a block high at the left edge, into the goal
// run behind the cell.
#pragma once

#include <array>

#include "enemies/hari.h"
#include "enemies/step2.h"
#include "enemies/step4.h"
#include "stages/passage.h"

class stage20 : public passage {
 public:
  void build() override;
  void place_enemies() override;

  std::array<hari, 30> spikes{};
  std::array<step4, 30> crumbling{};
  std::array<step2, 30> moving{};
};
