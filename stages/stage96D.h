// The second shaft behind cell 96: the first one's walls and boards with
// nothing else in it, the door on the top floor again.
#pragma once

#include <array>

#include "enemies/step.h"
#include "stages/passage.h"

class stage96D : public passage {
 public:
  void build() override;
  void place_enemies() override;

  std::array<step, 100> boards{};
};
