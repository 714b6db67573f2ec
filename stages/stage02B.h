// The room behind cell 2: walkers and birds on flat ground with a low
// block; the last bird comes once the first three are down, and the kill
// count carried from the cell clears it with the last.
#pragma once

#include <array>

#include "enemies/nochi1.h"
#include "enemies/torisu1.h"
#include "stages/kill_quota.h"

class stage02B : public kill_quota {
 public:
  void build() override;
  void place_enemies() override;
  void script(deer& player) override;

  std::array<nochi1, 4> walkers{};
  std::array<torisu1, 4> birds{};
};
