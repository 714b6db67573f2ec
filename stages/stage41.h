// Cell 41: three corridors one above the other, climbed at their opposite
// ends, under the fire of fixed cannons; the goal waits behind the last
// four.
#pragma once

#include <array>

#include "enemies/canon1.h"
#include "enemies/goalkun.h"
#include "enemies/hari.h"
#include "stages/goal_run.h"

class stage41 : public goal_run {
 public:
  stage41();
  void build() override;
  void place_enemies() override;

  std::array<canon1, 30> cannons{};
  std::array<goalkun, 30> goals{};
  std::array<hari, 30> spikes{};

 protected:
  const goalkun& goal() const override { return goals[0]; }
};
