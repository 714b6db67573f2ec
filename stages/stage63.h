// Cell 63: fliers and walkers over open ground with three ledges.
#pragma once

#include <array>

#include "enemies/akusan4.h"
#include "enemies/laly3.h"
#include "stages/kill_quota.h"

class stage63 : public kill_quota {
 public:
  void build() override;
  void place_enemies() override;
  void script(deer& player) override;
  void award_clear(deer& player) override;
  void award_great(deer& player) override;

  std::array<laly3, 20> fliers{};
  std::array<akusan4, 20> walkers{};
};
