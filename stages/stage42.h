// Cell 42: a flying bouncer and a shooter between two cannons under a low roof.
#pragma once

#include <array>

#include "enemies/akusan3.h"
#include "enemies/canon1.h"
#include "enemies/laly2.h"
#include "stages/boss_arena.h"

class stage42 : public boss_arena {
 public:
  void script(deer& player) override;
  void award_clear(deer& player) override;
  void place_enemies() override;
  void build() override;

  std::array<laly2, 4> bouncers{};
  std::array<akusan3, 4> shooters{};
  std::array<canon1, 4> cannons{};
};
