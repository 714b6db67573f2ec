// The teacher's last duel room, behind the town of cell 57.
#pragma once

#include <array>

#include "core/messenger.h"
#include "enemies/sensei4.h"
#include "stages/duel_room.h"

class stage57B : public duel_room {
 public:
  void script(deer& player) override;
  void award_clear(deer& player) override;
  void award_great(deer& player) override;
  void place_enemies() override;
  void build() override;

  Messenger closing;
  std::array<sensei4, 1> teachers{};
};
