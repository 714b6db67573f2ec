// The fort's second room: a floor and an upper floor open at the right,
// climbed by two crumbling boards, the door at the upper floor's left end.
#pragma once

#include <array>

#include "enemies/mekani1.h"
#include "enemies/mimizu3.h"
#include "enemies/rnochi.h"
#include "enemies/step4.h"
#include "stages/fort_hall.h"
#include "stages/passage.h"

class stage46B : public passage {
 public:
  void build() override;
  void place_enemies() override;

  std::array<mekani1, 30> machines{};
  std::array<step4, 30> boards{};
  std::array<mimizu3, 30> crawlers{};
  std::array<rnochi, 30> walkers{};
};
