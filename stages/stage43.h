// Cell 43: a field of self-destructing walkers on two mounds, ledges and
// blocks, and a door on the top-left ledge.
#pragma once

#include <array>

#include "enemies/kibaku.h"
#include "stages/passage.h"

class stage43 : public passage {
 public:
  void build() override;
  void place_enemies() override;

  std::array<kibaku, 20> bombers{};
};
