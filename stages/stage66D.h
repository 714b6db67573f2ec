// The castle's last stair: steps of three cells climbing to the right, the
// door to the counter-shooter's room on the top step.
#pragma once

#include <array>

#include "enemies/laly.h"
#include "enemies/laly3.h"
#include "enemies/seikisi.h"
#include "stages/passage.h"

class stage66D : public passage {
 public:
  void build() override;
  void place_enemies() override;

  std::array<seikisi, 20> shield_knights{};
  std::array<laly, 20> rollers{};
  std::array<laly3, 20> shooters{};
};
