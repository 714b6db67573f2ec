// Cell 40: a climb on crumbling boards before a rising row of spikes, up
// through the one gap in a ceiling and a maze of walls to the top corridor.
#pragma once

#include <array>

#include "enemies/goalkun.h"
#include "enemies/hari5.h"
#include "enemies/kibaku.h"
#include "enemies/step.h"
#include "enemies/step4.h"
#include "stages/goal_run.h"

class stage40 : public goal_run {
 public:
  stage40();
  void build() override;
  void place_enemies() override;
  void award_clear(deer& player) override;

  std::array<kibaku, 80> walkers{};
  std::array<hari5, 80> rising_spikes{};
  std::array<step, 80> boards{};
  std::array<step4, 80> crumbling_boards{};
  std::array<goalkun, 80> goals{};

 protected:
  const goalkun& goal() const override { return goals[0]; }
};
