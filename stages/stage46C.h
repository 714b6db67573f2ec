// The fort's last room before the arena: two heavy gunners and two
// machines on two floors, a crumbling board under the upper floor's gap.
#pragma once

#include <array>

#include "enemies/daban.h"
#include "enemies/mekani1.h"
#include "enemies/step4.h"
#include "stages/fort_hall.h"
#include "stages/passage.h"

class stage46C : public passage {
 public:
  void build() override;
  void place_enemies() override;

  std::array<daban, 30> gunners{};
  std::array<step4, 30> boards{};
  std::array<mekani1, 30> machines{};
};
