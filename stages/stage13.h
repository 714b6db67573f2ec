// Cell 13: a spiked lower floor under a gapped upper floor, seven
// sprinters to kill.
#pragma once

#include <array>

#include "enemies/hari.h"
#include "enemies/tintara1.h"
#include "stages/kill_quota.h"
#include "stages/spiked_floor_room.h"

class stage13 : public kill_quota {
 public:
  void build() override;
  void place_enemies() override;
  void script(deer& player) override;

  std::array<tintara1, 60> sprinters{};
  std::array<hari, 60> spikes{};
};
