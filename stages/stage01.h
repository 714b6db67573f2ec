// Cell 1: two walkers on a flat floor; the first clear teaches Research.
#pragma once

#include <array>

#include "enemies/nochi1.h"
#include "stages/kill_quota.h"

class stage01 : public kill_quota {
 public:
  void build() override;
  void place_enemies() override;
  void script(deer& player) override;
  void award_clear(deer& player) override;

  std::array<nochi1, 2> walkers{};
};
