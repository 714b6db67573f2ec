// The room behind cell 4's door: down a shaft into a corridor of beasts,
// along it and down again to the goal at the far end of the corridor below.
#pragma once

#include <array>

#include "enemies/gaburahamu.h"
#include "enemies/goalkun.h"
#include "enemies/mimizu1.h"
#include "stages/goal_run.h"

class stage04B : public goal_run {
 public:
  stage04B();
  void build() override;
  void place_enemies() override;

  std::array<goalkun, 10> goals{};
  std::array<mimizu1, 10> worms{};
  std::array<gaburahamu, 10> beasts{};

 protected:
  const goalkun& goal() const override { return goals[0]; }
};
