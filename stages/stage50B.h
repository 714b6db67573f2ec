// The teacher's third duel room, behind the town of cell 50: a closed
// room with four boards to stand on.
#pragma once

#include <array>

#include "core/messenger.h"
#include "enemies/sensei3.h"
#include "enemies/step.h"
#include "stages/duel_room.h"

class stage50B : public duel_room {
 public:
  void script(deer& player) override;
  void award_great(deer& player) override;
  void place_enemies() override;
  void build() override;

  Messenger closing;
  std::array<sensei3, 10> teachers{};
  std::array<step, 10> boards{};
};
