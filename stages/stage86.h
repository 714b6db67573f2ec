// Cell 86: the spinning fighter's revenge on the way to the god.
#pragma once

#include <array>

#include "core/messenger.h"
#include "enemies/siramu2.h"
#include "stages/boss_arena.h"

class stage86 : public boss_arena {
 public:
  void script(deer& player) override;
  void award_clear(deer& player) override;
  void award_great(deer& player) override;
  void place_enemies() override;
  void build() override;

  std::array<siramu2, 3> spinners{};
  Messenger intro;
  Messenger closing;
};
