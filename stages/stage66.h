// Cell 66: the castle gate. The gate guard stands before a niche in the
// right wall, and the niche's door opens only once the guard has fallen.
#pragma once

#include <array>

#include "enemies/laly3.h"
#include "enemies/monban.h"
#include "stages/passage.h"

class stage66 : public passage {
 public:
  void build() override;
  void place_enemies() override;
  void script(deer& player) override;

  std::array<monban, 20> gate_guards{};
  std::array<laly3, 20> shooters{};
};
