// The castle's hall behind cell 96: one closed hall where a weakened
// giant stands over three walkers; only the giant's fall opens the way.
#pragma once

#include <array>

#include "enemies/barumu.h"
#include "enemies/uranochi.h"
#include "stages/passage.h"

class stage96B : public passage {
 public:
  void build() override;
  void place_enemies() override;
  void script(deer& player) override;

  std::array<uranochi, 100> walkers{};
  std::array<barumu, 100> giants{};
};
