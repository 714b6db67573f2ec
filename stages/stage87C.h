// The tower of cell 87's chain: short ledges zigzag up a 2000-pixel shaft
// among birds and pillar carriers, to the door on the topmost ledge.
#pragma once

#include <array>

#include "enemies/banuan2.h"
#include "enemies/torisu2.h"
#include "enemies/torisu3.h"
#include "stages/passage.h"

class stage87C : public passage {
 public:
  void build() override;
  void place_enemies() override;

  std::array<torisu2, 40> low_birds{};
  std::array<torisu3, 40> high_birds{};
  std::array<banuan2, 40> carriers{};
};
