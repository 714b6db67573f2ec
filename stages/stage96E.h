// The goal room behind cell 96: the ledges and walkers of cell 87's last
// room under another sky, with no great and a larger reward.
#pragma once

#include <array>

#include "enemies/goalkun.h"
#include "enemies/meka1.h"
#include "stages/stage87E.h"

class stage96E : public goal_run {
 public:
  stage96E();
  void build() override;
  void place_enemies() override;
  void award_clear(deer& player) override;
  // Never due: the room gives no great.
  void award_great(deer& player) override;

  std::array<goalkun, walker_climb::slots> goals{};
  std::array<meka1, walker_climb::slots> walkers{};

 protected:
  const goalkun& goal() const override { return goals[0]; }
};
