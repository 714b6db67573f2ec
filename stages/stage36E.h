// The last room of cell 36's chain: the hopper room of the 80s chain with
// its goal in the crook of the hook, and a closing scene: the hero has been
// sent to another world.
#pragma once

#include <array>

#include "core/messenger.h"
#include "enemies/goalkun.h"
#include "enemies/linekun1.h"
#include "enemies/uranochi.h"
#include "stages/stage80C.h"

class stage36E : public goal_run {
 public:
  stage36E();
  void build() override;
  void place_enemies() override;
  // The clear first, then the closing scene in the same frame.
  void script(deer& player) override;
  void award_clear(deer& player) override;
  void award_great(deer& player) override;

  Messenger closing;
  std::array<linekun1, hopper_room::slots> hoppers{};
  std::array<uranochi, hopper_room::slots> reverse_walkers{};  // built, never placed
  std::array<goalkun, hopper_room::slots> goals{};

 protected:
  const goalkun& goal() const override { return goals[0]; }
};
