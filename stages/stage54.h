// Cell 54: from a closed room at the top left, a walker with a board on
// its back carries the player over the upper floor's spikes; below it, a
// corridor of spikes leads back to the goal at its left end.
#pragma once

#include <array>

#include "enemies/goalkun.h"
#include "enemies/hari.h"
#include "enemies/hari6.h"
#include "enemies/hari7.h"
#include "enemies/mimizu2.h"
#include "enemies/stepnochi.h"
#include "stages/goal_run.h"

class stage54 : public goal_run {
 public:
  stage54();
  void build() override;
  void place_enemies() override;

  std::array<goalkun, 140> goals{};
  std::array<stepnochi, 140> riders{};
  std::array<mimizu2, 140> worms{};
  std::array<hari, 140> spikes{};
  std::array<hari6, 140> patrol_spikes{};
  std::array<hari7, 140> held_spikes{};

 protected:
  const goalkun& goal() const override { return goals[0]; }
};
