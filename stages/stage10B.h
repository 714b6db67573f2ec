// The room behind cell 10's door: a long staircase of boards over a floor
// of spikes, rising to the right and turning back up to the goal.
#pragma once

#include <array>

#include "enemies/goalkun.h"
#include "enemies/hari.h"
#include "enemies/step.h"
#include "stages/goal_run.h"

class stage10B : public goal_run {
 public:
  stage10B();
  void build() override;
  void place_enemies() override;

  std::array<hari, 100> spikes{};
  std::array<step, 100> boards{};
  std::array<goalkun, 100> goals{};

 protected:
  const goalkun& goal() const override { return goals[0]; }
};
