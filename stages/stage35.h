// Cell 35: a walker with a board on its back carries the player over a
// floor of spikes and under patrolling spikes, down into a cave where the
// goal waits.
#pragma once

#include <array>

#include "enemies/goalkun.h"
#include "enemies/hari.h"
#include "enemies/hari6.h"
#include "enemies/hari7.h"
#include "enemies/mimizu1.h"
#include "enemies/stepnochi.h"
#include "stages/goal_run.h"

class stage35 : public goal_run {
 public:
  stage35();
  void build() override;
  void place_enemies() override;
  void award_clear(deer& player) override;

  std::array<goalkun, 100> goals{};
  std::array<stepnochi, 100> riders{};
  std::array<mimizu1, 100> worms{};
  std::array<hari, 100> spikes{};
  std::array<hari6, 100> patrol_spikes{};
  std::array<hari7, 100> held_spikes{};

 protected:
  const goalkun& goal() const override { return goals[0]; }
};
