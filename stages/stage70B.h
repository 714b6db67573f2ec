// The rival agra's duel room, behind the town of cell 70: open air with
// single perches.
#pragma once

#include <array>

#include "core/messenger.h"
#include "enemies/agra.h"
#include "stages/duel_room.h"

class stage70B : public duel_room {
 public:
  void script(deer& player) override;
  void award_great(deer& player) override;
  void place_enemies() override;
  void build() override;

  Messenger closing;
  std::array<agra, 1> rivals{};
};
