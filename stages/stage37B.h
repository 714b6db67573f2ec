// The room behind cell 37's door: up a zigzag of ledges with a pursuer at
// the player's heels, over a row of boards, through a maze of small rooms
// or up a ladder of boards to the corridor at the top, where the goal ends
// the chain with a closing scene.
#pragma once

#include <array>

#include "core/messenger.h"
#include "enemies/goalkun.h"
#include "enemies/mimizu2.h"
#include "enemies/nochi2.h"
#include "enemies/stalker.h"
#include "enemies/step.h"
#include "stages/goal_run.h"

class stage37B : public goal_run {
 public:
  stage37B();
  void build() override;
  void place_enemies() override;
  // The closing scene first, then the clear.
  void script(deer& player) override;
  void award_clear(deer& player) override;
  void award_great(deer& player) override;

  Messenger closing;
  std::array<mimizu2, 35> worms{};
  std::array<step, 35> boards{};
  std::array<stalker, 35> stalkers{};
  std::array<nochi2, 35> walkers{};
  std::array<goalkun, 35> goals{};

 protected:
  const goalkun& goal() const override { return goals[0]; }
};
