// Cell 84: Mari meets the deer hero, a fight for fun.
#pragma once

#include <array>

#include "core/messenger.h"
#include "enemies/ererere.h"
#include "stages/boss_arena.h"

class stage84 : public boss_arena {
 public:
  void script(deer& player) override;
  void award_clear(deer& player) override;
  void award_great(deer& player) override;
  void place_enemies() override;
  void build() override;

  Messenger intro;
  Messenger closing;
  std::array<ererere, 1> heroes{};
};
