// The last room of cell 91's chain: one long corridor past four spirits to
// the goal at its right end.
#pragma once

#include <array>

#include "enemies/goalkun.h"
#include "enemies/hono1.h"
#include "enemies/wota1.h"
#include "stages/goal_run.h"

class stage91C : public goal_run {
 public:
  stage91C();
  void build() override;
  void place_enemies() override;
  void award_clear(deer& player) override;
  void award_great(deer& player) override;

  std::array<hono1, 17> fire_spirits{};
  std::array<wota1, 17> water_spirits{};
  std::array<goalkun, 17> goals{};

 protected:
  const goalkun& goal() const override { return goals[0]; }
};
