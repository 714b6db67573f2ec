// Cell 52: through a maze of circling and patrolling spikes, up its right
// side and back over its roof to a column of cannons, from which the goal
// on the cap of a closed shaft is reached.
#pragma once

#include <array>

#include "enemies/canon1.h"
#include "enemies/goalkun.h"
#include "enemies/hari.h"
#include "enemies/hari7.h"
#include "enemies/hari8.h"
#include "enemies/hari9.h"
#include "enemies/step.h"
#include "enemies/step4.h"
#include "stages/goal_run.h"

class stage52 : public goal_run {
 public:
  stage52();
  void build() override;
  void place_enemies() override;

  std::array<goalkun, 80> goals{};
  std::array<canon1, 80> cannons{};
  std::array<hari, 80> spikes{};
  std::array<hari7, 80> held_spikes{};
  std::array<hari8, 80> circling_spikes{};
  std::array<hari9, 80> patrol_spikes{};
  std::array<step, 80> boards{};
  std::array<step4, 80> crumbling_boards{};

 protected:
  const goalkun& goal() const override { return goals[0]; }
};
