// The first teacher's duel room, behind the first town.
#pragma once

#include <array>

#include "core/messenger.h"
#include "enemies/sensei.h"
#include "stages/duel_room.h"

class stage00B : public duel_room {
 public:
  void script(deer& player) override;
  void award_great(deer& player) override;
  void place_enemies() override;
  void build() override;

  Messenger closing;
  std::array<sensei, 1> teachers{};
};
