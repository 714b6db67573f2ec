// Cell 7: the open field where Mari plays with the deer, and warns of
// nothing until her final phase.
#pragma once

#include <array>

#include "core/messenger.h"
#include "enemies/mari2.h"
#include "stages/boss_arena.h"

class stage07 : public boss_arena {
 public:
  void script(deer& player) override;
  void award_clear(deer& player) override;
  void award_great(deer& player) override;
  void place_enemies() override;
  void build() override;

  Messenger intro;
  Messenger closing;
  Messenger warning;
  std::array<mari2, 1> maris{};
};
