// Cell 6: the strong nochi on open ground.
#pragma once

#include <array>

#include "enemies/nochi00.h"
#include "stages/boss_arena.h"

class stage06 : public boss_arena {
 public:
  void script(deer& player) override;
  void award_great(deer& player) override;
  void place_enemies() override;
  void build() override;

  std::array<nochi00, 1> nochis{};
};
