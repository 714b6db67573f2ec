// The rival's second duel room, behind the town of cell 85 (played as
// Mari), where slow movement is learned for the fight.
#pragma once

#include <array>

#include "core/messenger.h"
#include "enemies/ai2.h"
#include "stages/duel_room.h"

class stage85B : public duel_room {
 public:
  void script(deer& player) override;
  void award_great(deer& player) override;
  void place_enemies() override;
  void build() override;

  Messenger closing;
  std::array<ai2, 1> rivals{};
};
