// The cave behind cell 82: an upper cave under a thick ceiling, walkers,
// hoppers and heavy beasts along it; at its right end the only way down
// into the tunnel below, whose left end holds the door.
#pragma once

#include <array>

#include "enemies/alt.h"
#include "enemies/linekun1.h"
#include "enemies/uranochi.h"
#include "stages/passage.h"

class stage82B : public passage {
 public:
  void build() override;
  void place_enemies() override;

  std::array<alt, 17> beasts{};
  std::array<uranochi, 17> walkers{};
  std::array<linekun1, 17> hoppers{};
};
