// The room behind cell 43's door: a walk along a floor under a rain of
// bombs that drop in from the top of the map on a steady beat.
#pragma once

#include <array>

#include "enemies/goalkun.h"
#include "enemies/kibaku2.h"
#include "enemies/nochi2.h"
#include "stages/goal_run.h"

class stage43B : public goal_run {
 public:
  stage43B();
  void build() override;
  void place_enemies() override;

  std::array<kibaku2, 15> bombs{};
  std::array<goalkun, 15> goals{};
  std::array<nochi2, 15> walkers{};

 protected:
  const goalkun& goal() const override { return goals[0]; }
};
