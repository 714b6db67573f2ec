// Cell 71: before the hideout. The player starts on the lower floor under
// the door, which stands at the far left of the upper floor; the way up is
// at the right, by the ledge and the boards that carry it to the edge.
#pragma once

#include <array>

#include "enemies/akusan4.h"
#include "enemies/laly3.h"
#include "enemies/step.h"
#include "stages/passage.h"

class stage71 : public passage {
 public:
  void build() override;
  void place_enemies() override;

  std::array<step, 20> boards{};
  std::array<laly3, 20> shooters{};
  std::array<akusan4, 20> gunners{};
};
