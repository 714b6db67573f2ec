// Cell 67: Mari waits near the king's chamber.
#pragma once

#include <array>

#include "core/messenger.h"
#include "enemies/mari3.h"
#include "stages/boss_arena.h"

class stage67 : public boss_arena {
 public:
  void script(deer& player) override;
  void award_clear(deer& player) override;
  void award_great(deer& player) override;
  void place_enemies() override;
  void build() override;

  Messenger intro;
  Messenger closing;
  Messenger warning;
  std::array<mari3, 1> maris{};
};
