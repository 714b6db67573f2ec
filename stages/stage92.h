// Cell 92: Mari again, now met as a rival for the fun of it; her final
// phase falls silent and dark.
#pragma once

#include <array>

#include "core/messenger.h"
#include "enemies/mari4.h"
#include "stages/boss_arena.h"

class stage92 : public boss_arena {
 public:
  void script(deer& player) override;
  void award_clear(deer& player) override;
  void award_great(deer& player) override;
  void place_enemies() override;
  void build() override;

  Messenger intro;
  Messenger closing;
  Messenger warning;  // only the final phase's once-flag
  std::array<mari4, 1> maris{};
};
