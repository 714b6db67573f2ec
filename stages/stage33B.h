// The teacher's second duel room, behind the town of cell 33.
#pragma once

#include <array>

#include "core/messenger.h"
#include "enemies/sensei2.h"
#include "stages/duel_room.h"

class stage33B : public duel_room {
 public:
  void script(deer& player) override;
  void award_great(deer& player) override;
  void place_enemies() override;
  void build() override;

  Messenger closing;
  std::array<sensei2, 1> teachers{};
};
