// Cell 21: three parts divided by two high walls; a climb up the left
// part, a moving board across the middle and a descent to the goal on the
// right part's lowest ledge, over a floor of spikes.
#pragma once

#include <array>

#include "enemies/akusan.h"
#include "enemies/goalkun.h"
#include "enemies/hari.h"
#include "enemies/laly.h"
#include "enemies/step2.h"
#include "stages/goal_run.h"

class stage21 : public goal_run {
 public:
  stage21();
  void build() override;
  void place_enemies() override;

  std::array<hari, 60> spikes{};
  std::array<laly, 60> walkers{};
  std::array<akusan, 60> shooters{};
  std::array<step2, 60> moving_boards{};
  std::array<goalkun, 60> goals{};

 protected:
  const goalkun& goal() const override { return goals[0]; }
};
