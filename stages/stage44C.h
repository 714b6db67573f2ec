// The last room of cell 44's chain: hops from block to block over a floor
// of spikes, past walkers, worms and birds, to the goal at the right edge.
#pragma once

#include <array>

#include "enemies/goalkun.h"
#include "enemies/hari.h"
#include "enemies/mimizu2.h"
#include "enemies/nochi2.h"
#include "enemies/torisu1.h"
#include "stages/goal_run.h"

class stage44C : public goal_run {
 public:
  stage44C();
  void build() override;
  void place_enemies() override;

  std::array<hari, 80> spikes{};
  std::array<goalkun, 80> goals{};
  std::array<torisu1, 80> birds{};
  std::array<nochi2, 80> walkers{};
  std::array<mimizu2, 80> worms{};

 protected:
  const goalkun& goal() const override { return goals[0]; }
};
