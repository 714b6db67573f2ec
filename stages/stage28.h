// Cell 28: the elements, fire and water spirits in six waves closed by
// two of wind; the wind shot is the teacher's from the first frame.
#pragma once

#include <array>

#include "enemies/hono1.h"
#include "enemies/step.h"
#include "enemies/wind1.h"
#include "enemies/wota1.h"
#include "stages/wave_arena.h"

class stage28 : public wave_arena {
 public:
  void build() override;
  void place_enemies() override;
  void script(deer& player) override;
  void award_clear(deer& player) override;
  void award_great(deer& player) override;

  std::array<step, 40> steps{};
  std::array<hono1, 40> fire_spirits{};
  std::array<wota1, 40> water_spirits{};
  std::array<wind1, 40> wind_spirits{};
};
