// Room 124 at the end of cell 66's passages: the counter-shooter alone.
#pragma once

#include <array>

#include "enemies/nukenuke2.h"
#include "stages/boss_arena.h"

class stage66E : public boss_arena {
 public:
  void script(deer& player) override;
  void award_clear(deer& player) override;
  void award_great(deer& player) override;
  void place_enemies() override;
  void build() override;

  std::array<nukenuke2, 20> shooters{};
};
