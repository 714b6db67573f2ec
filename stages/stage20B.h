// The room behind cell 20's door: across a floor of spikes on sliding
// boards, up a crumbling climb at the right end and back along the top on
// a last sliding board to the goal at the top left.
#pragma once

#include <array>

#include "enemies/goalkun.h"
#include "enemies/hari.h"
#include "enemies/step4.h"
#include "enemies/step5.h"
#include "stages/goal_run.h"

class stage20B : public goal_run {
 public:
  stage20B();
  void build() override;
  void place_enemies() override;

  std::array<hari, 60> spikes{};
  std::array<step4, 60> crumbling_boards{};
  std::array<step5, 60> sliding_boards{};
  std::array<goalkun, 60> goals{};

 protected:
  const goalkun& goal() const override { return goals[0]; }
};
