// Cell 44: a hollow pyramid whose door lies just inside its left wall, a
// few steps from the start, reached over the top and back in through the
// one gap under its right side.
#pragma once

#include <array>

#include "enemies/mimizu1.h"
#include "enemies/torisu1.h"
#include "stages/passage.h"

class stage44 : public passage {
 public:
  void build() override;
  void place_enemies() override;

  std::array<torisu1, 20> birds{};
  std::array<mimizu1, 20> crawlers{};
};
