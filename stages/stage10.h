// Cell 10: a staircase of boards over a floor of spikes, rising to the
// right and back to the left, with the goal and a door at its top.
#pragma once

#include <array>

#include "enemies/goalkun.h"
#include "enemies/hari.h"
#include "enemies/step.h"
#include "stages/goal_run.h"

class stage10 : public goal_run {
 public:
  stage10();
  void build() override;
  void place_enemies() override;

  std::array<hari, 50> spikes{};
  std::array<step, 50> boards{};
  std::array<goalkun, 50> goals{};

 protected:
  const goalkun& goal() const override { return goals[0]; }
};
