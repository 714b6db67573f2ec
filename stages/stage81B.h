// The rival's first duel room, behind the town of cell 81 (played as Mari).
#pragma once

#include <array>

#include "core/messenger.h"
#include "enemies/ai1.h"
#include "stages/duel_room.h"

class stage81B : public duel_room {
 public:
  void script(deer& player) override;
  void award_clear(deer& player) override;
  void award_great(deer& player) override;
  void place_enemies() override;
  void build() override;

  Messenger closing;
  std::array<ai1, 1> rivals{};
};
