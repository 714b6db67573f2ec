// The rival's duel room behind the town of cell 90: a bridge between two
// shafts with crumbling boards, and a tougher rival.
#pragma once

#include <array>

#include "core/messenger.h"
#include "enemies/ai1.h"
#include "enemies/step4.h"
#include "stages/duel_room.h"

class stage90B : public duel_room {
 public:
  void script(deer& player) override;
  void award_clear(deer& player) override;
  void award_great(deer& player) override;
  void place_enemies() override;
  void build() override;

  std::array<step4, 30> boards{};
  Messenger closing;
  std::array<ai1, 30> rivals{};
};
