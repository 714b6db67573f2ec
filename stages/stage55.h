// Cell 55, played as Mari: the spinning general in an open hall.
#pragma once

#include <array>

#include "core/messenger.h"
#include "enemies/siramu.h"
#include "stages/boss_arena.h"

class stage55 : public boss_arena {
 public:
  void script(deer& player) override;
  void award_clear(deer& player) override;
  void award_great(deer& player) override;
  void place_enemies() override;
  void build() override;

  std::array<siramu, 3> spinners{};
  Messenger intro;
  Messenger closing;
};
