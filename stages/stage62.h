// Cell 62: the hermit's room again, his robot in his place.
#pragma once

#include <array>

#include "enemies/step.h"
#include "enemies/upeperobo.h"
#include "stages/boss_arena.h"

class stage62 : public boss_arena {
 public:
  void script(deer& player) override;
  void place_enemies() override;
  void build() override;

  std::array<step, 6> boards{};
  std::array<upeperobo, 6> robots{};
};
