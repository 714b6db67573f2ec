// Cell 17: a spiked lower floor under a gapped upper floor, as cell 13,
// with walkers below and runners dropped onto the ceiling above.
#pragma once

#include <array>

#include "enemies/hari.h"
#include "enemies/nochi1.h"
#include "enemies/rnochi.h"
#include "stages/kill_quota.h"
#include "stages/spiked_floor_room.h"

class stage17 : public kill_quota {
 public:
  void build() override;
  void place_enemies() override;
  void script(deer& player) override;
  void award_clear(deer& player) override;
  void award_great(deer& player) override;

  std::array<nochi1, 60> walkers{};
  std::array<rnochi, 60> runners{};
  std::array<hari, 60> spikes{};
};
