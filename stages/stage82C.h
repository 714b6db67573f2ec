// The deep cave of cell 82's chain: from the top right down and across a
// maze of ledges and overhangs to the pit at the bottom right, whose door
// leads to the arena.
#pragma once

#include <array>

#include "enemies/alt.h"
#include "enemies/linekun1.h"
#include "enemies/sanmeura.h"
#include "enemies/uranochi.h"
#include "stages/passage.h"

class stage82C : public passage {
 public:
  void build() override;
  void place_enemies() override;

  std::array<alt, 17> beasts{};
  std::array<uranochi, 17> walkers{};
  std::array<linekun1, 17> hoppers{};
  std::array<sanmeura, 17> crawlers{};
};
