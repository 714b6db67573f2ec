// On through the strange land: a raised ground with two pillars that steps
// down at the right, to the door of the run that ends the chain.
#pragma once

#include <array>

#include "enemies/linekun1.h"
#include "enemies/uranochi.h"
#include "stages/hopper_land.h"
#include "stages/passage.h"

class stage36D : public passage {
 public:
  void build() override;
  void place_enemies() override;

  std::array<uranochi, 18> walkers{};
  std::array<linekun1, 18> hoppers{};
};
