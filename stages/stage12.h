// Cell 12: a plateau crowded with walkers, a spiked pit at its left edge
// and the goal at its right end.
#pragma once

#include <array>

#include "enemies/goalkun.h"
#include "enemies/hari.h"
#include "enemies/nochi1.h"
#include "stages/goal_run.h"

class stage12 : public goal_run {
 public:
  stage12();
  void build() override;
  void place_enemies() override;

  std::array<nochi1, 20> walkers{};
  std::array<goalkun, 20> goals{};
  std::array<hari, 20> spikes{};

 protected:
  const goalkun& goal() const override { return goals[0]; }
};
