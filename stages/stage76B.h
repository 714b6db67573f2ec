// Room 120: the sorcerer's giant form, the end of cell 76's fight.
#pragma once

#include <array>

#include "core/messenger.h"
#include "enemies/gorozo4.h"
#include "stages/boss_arena.h"

class stage76B : public boss_arena {
 public:
  void script(deer& player) override;
  void award_clear(deer& player) override;
  void award_great(deer& player) override;
  void place_enemies() override;
  void build() override;

  std::array<gorozo4, 10> giants{};
  Messenger closing;
};
