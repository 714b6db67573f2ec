// Cell 11: a tall shaft over a spiked floor, climbed on sliding boards,
// with a walker on each height to kill.
#pragma once

#include <array>

#include "enemies/hari.h"
#include "enemies/nochi2.h"
#include "enemies/step2.h"
#include "enemies/step3.h"
#include "stages/kill_quota.h"

class stage11 : public kill_quota {
 public:
  void build() override;
  void place_enemies() override;
  void script(deer& player) override;

  std::array<nochi2, 60> walkers{};
  std::array<hari, 60> spikes{};
  std::array<step2, 60> boards{};
  std::array<step3, 60> wide_boards{};
};
