// Cell 73: from the floor of spikes up a lower half of walls, crumbling
// boards and a block structure to the one gap in the band, then up the
// moving boards of the upper half to the goal; ten hanging shooters.
#pragma once

#include <array>

#include "enemies/goalkun.h"
#include "enemies/hari.h"
#include "enemies/hari8.h"
#include "enemies/laly4.h"
#include "enemies/step.h"
#include "enemies/step4.h"
#include "enemies/step5.h"
#include "stages/goal_run.h"

class stage73 : public goal_run {
 public:
  stage73();
  void build() override;
  void place_enemies() override;
  void award_clear(deer& player) override;
  void award_great(deer& player) override;

  std::array<laly4, 110> shooters{};
  std::array<hari, 110> spikes{};
  std::array<hari8, 110> circling_spikes{};
  std::array<step, 110> boards{};
  std::array<step4, 110> crumbling_boards{};
  std::array<step5, 110> moving_boards{};
  std::array<goalkun, 110> goals{};

 protected:
  const goalkun& goal() const override { return goals[0]; }
};
