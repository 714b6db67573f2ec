// Room 130: the large alt's hall at the end of cell 82's chain.
#pragma once

#include <array>

#include "core/messenger.h"
#include "enemies/alt2.h"
#include "stages/boss_arena.h"

class stage82D : public boss_arena {
 public:
  void script(deer& player) override;
  void award_clear(deer& player) override;
  void award_great(deer& player) override;
  void place_enemies() override;
  void build() override;

  std::array<alt2, 1> alts{};
  Messenger closing;
};
