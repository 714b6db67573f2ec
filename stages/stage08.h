// Cell 8: the teacher reaches the other world; birds, shooters and a
// weaver in five waves.
#pragma once

#include <array>

#include "core/messenger.h"
#include "enemies/laly5.h"
#include "enemies/paper2.h"
#include "enemies/step.h"
#include "enemies/torisu2.h"
#include "stages/wave_arena.h"

class stage08 : public wave_arena {
 public:
  void build() override;
  void place_enemies() override;
  void script(deer& player) override;
  void award_clear(deer& player) override;
  void award_great(deer& player) override;

  std::array<step, 40> steps{};
  Messenger intro;
  std::array<torisu2, 40> birds{};
  std::array<laly5, 40> shooters{};
  std::array<paper2, 40> weavers{};
};
