// Cell 91: the first room of the last chapter's high land, an uneven
// ground of hoppers under floating blocks, the door at the right end of
// the low stretch.
#pragma once

#include <array>

#include "enemies/linekun1.h"
#include "stages/hopper_land.h"
#include "stages/passage.h"

class stage91 : public passage {
 public:
  void build() override;
  void place_enemies() override;

  std::array<linekun1, 12> hoppers{};
};
