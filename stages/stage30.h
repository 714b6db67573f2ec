// Cell 30: a spiked ground under small ledges of shooters, and a box at
// the top reached by a ladder of still platforms up the right edge; the
// strong shooter inside it is the hunt. Its death teaches Back Cancel.
#pragma once

#include <array>

#include "enemies/hari.h"
#include "enemies/laly.h"
#include "enemies/laly2.h"
#include "enemies/step.h"
#include "stages/hunt.h"

class stage30 : public hunt {
 public:
  void build() override;
  void place_enemies() override;
  void script(deer& player) override;
  void award_clear(deer& player) override;

  std::array<hari, 30> spikes{};
  std::array<laly, 30> shooters{};
  std::array<laly2, 30> boxed_shooters{};
  std::array<step, 30> ladder{};
};
