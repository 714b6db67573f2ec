// The tunnel behind cell 91: a long low way whose ceiling hangs down in
// three tapering points, casters above and walkers on the floor.
#pragma once

#include <array>

#include "enemies/alt.h"
#include "enemies/uranochi.h"
#include "stages/passage.h"

class stage91B : public passage {
 public:
  void build() override;
  void place_enemies() override;

  std::array<alt, 17> casters{};
  std::array<uranochi, 17> walkers{};
};
