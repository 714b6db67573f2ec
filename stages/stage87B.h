// The cavern behind cell 87: from the floor at the left up a stair of
// ledges and shelves under the ceiling, back to the door at the top left.
#pragma once

#include <array>

#include "enemies/ganura.h"
#include "enemies/paperura.h"
#include "enemies/sanmeura.h"
#include "enemies/uranochi.h"
#include "stages/passage.h"

class stage87B : public passage {
 public:
  void build() override;
  void place_enemies() override;

  std::array<uranochi, 40> walkers{};
  std::array<sanmeura, 40> crawlers{};
  std::array<ganura, 40> brutes{};
  std::array<paperura, 40> flyers{};
};
