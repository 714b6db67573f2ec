// The room behind cell 71's door: from the floor under a long shelf up to
// its far end, back along the shelf, up a shaft of crumbling boards at the
// left and along the band above to the goal at its right end.
#pragma once

#include <array>

#include "enemies/akusan4.h"
#include "enemies/goalkun.h"
#include "enemies/laly3.h"
#include "enemies/nukenuke.h"
#include "enemies/step.h"
#include "enemies/step4.h"
#include "stages/goal_run.h"

class stage71B : public goal_run {
 public:
  stage71B();
  void build() override;
  void place_enemies() override;
  void award_great(deer& player) override;

  std::array<step, 30> boards{};
  std::array<step4, 30> crumbling_boards{};
  std::array<laly3, 30> spreaders{};
  std::array<akusan4, 30> gunners{};
  std::array<nukenuke, 30> counter_shooters{};
  std::array<goalkun, 1> goals{};  // one goal, placed once

 protected:
  const goalkun& goal() const override { return goals[0]; }
};
