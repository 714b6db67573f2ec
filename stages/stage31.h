// Cell 31: the spiked ground and the top box of cell 30, with a hanging
// wall, ledges and a basin between; the strong imp in the box is the hunt.
// Its death teaches Low Jump.
#pragma once

#include <array>

#include "enemies/akusan.h"
#include "enemies/akusan2.h"
#include "enemies/akusan3.h"
#include "enemies/hari.h"
#include "enemies/step.h"
#include "stages/hunt.h"

class stage31 : public hunt {
 public:
  void build() override;
  void place_enemies() override;
  void script(deer& player) override;
  void award_clear(deer& player) override;

  std::array<hari, 30> spikes{};
  std::array<akusan, 30> imps{};
  std::array<akusan2, 30> basin_imps{};
  std::array<akusan3, 30> boxed_imps{};
  std::array<step, 30> ladder{};
};
